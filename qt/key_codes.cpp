// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Key, modifier and button codes.
#include "qt/key_codes.h"

#include "input/codes.h"
#include "input/session.h"

namespace qt {

// Qt numbers its function keys in a row from F1; every other key falls outside 1..12.
int keyCode(const QKeyEvent& event) { return input::functionKeyCode(event.key() - Qt::Key_F1 + 1); }

std::optional<int> keyAscii(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return input::kEnter;
    case Qt::Key_Backspace:
      return input::kBackspace;
    case Qt::Key_Delete:
      return std::nullopt;
    default:
      break;
  }
  const QString text = event.text();
  if (text.isEmpty()) return std::nullopt;
  return static_cast<int>(text.front().unicode());
}

int shiftState(Qt::KeyboardModifiers modifiers) {
  int state = 0;
  if (modifiers & Qt::ShiftModifier) state |= input::kShiftMask;
  if (modifiers & Qt::ControlModifier) state |= input::kCtrlMask;
  if (modifiers & Qt::AltModifier) state |= input::kAltMask;
  return state;
}

int mouseButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return input::kLeftButton;
    case Qt::RightButton:
      return input::kRightButton;
    case Qt::MiddleButton:
      return input::kMiddleButton;
    default:
      return 0;
  }
}

}  // namespace qt
