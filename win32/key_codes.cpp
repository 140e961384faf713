// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Modifier and button codes.
#include "win32/key_codes.h"

#include "input/codes.h"
#include "input/session.h"

namespace win32 {

namespace {

// GetKeyState sets the high bit of its SHORT result while the key is down, so a negative value
// means held, as of the message now being handled.
bool held(int virtualKey) { return GetKeyState(virtualKey) < 0; }

}  // namespace

int keyCode(WPARAM virtualKey) {
  if (virtualKey < VK_F1 || virtualKey > VK_F12) return 0;
  // VK_F1..VK_F12 are consecutive, so VK_F3 minus VK_F1 plus 1 gives function key 3.
  return input::functionKeyCode(static_cast<int>(virtualKey - VK_F1) + 1);
}

int shiftState() {
  int state = 0;
  if (held(VK_SHIFT)) state |= input::kShiftMask;
  if (held(VK_CONTROL)) state |= input::kCtrlMask;
  if (held(VK_MENU)) state |= input::kAltMask;
  return state;
}

int shiftState(WPARAM mouseKeys) {
  int state = 0;
  if (mouseKeys & MK_SHIFT) state |= input::kShiftMask;
  if (mouseKeys & MK_CONTROL) state |= input::kCtrlMask;
  // MK_ flags carry no Alt bit, so Alt comes from the keyboard state instead.
  if (held(VK_MENU)) state |= input::kAltMask;
  return state;
}

int mouseButton(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
      return input::kLeftButton;
    case WM_RBUTTONDOWN:
      return input::kRightButton;
    case WM_MBUTTONDOWN:
      return input::kMiddleButton;
    default:
      return 0;
  }
}

}  // namespace win32
