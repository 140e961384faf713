// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Key preview and number entry.
#include "input/keyboard.h"

#include "input/codes.h"
#include "input/number_entry.h"

namespace input {

After Form_KeyDown(Controls& c, int KeyCode, int /*Shift*/) {
  if (KeyCode == kKeyF1) c.説明();
  if (KeyCode == kKeyF2) c.showHint();
  if (KeyCode == kKeyF4) return After::EndProgram;
  return After::Continue;
}

namespace {

constexpr game::Number kTakeOff = std::int16_t{0};

// Enter: true if the entry was numeric, which ends the key's handling there.
bool enter(Controls& c) {
  const auto value = numericValue(c.text1());
  c.繰り返し(value ? game::Number{*value} : kTakeOff);
  c.setText1("");
  return value.has_value();
}

}  // namespace

After text1_KeyPress(Controls& c, int KeyAscii) {
  if (KeyAscii == kEnter && enter(c)) return After::Continue;
  if (KeyAscii == '?') c.説明();
  if (KeyAscii == 'q' || KeyAscii == 'Q') return After::EndProgram;
  // The handler sees the text as it was before this key, so a blank typed into an empty box
  // does nothing yet; the key after it takes the last board off.
  if (c.text1() == " ") {
    c.繰り返し(kTakeOff);
    c.setText1("");
  }
  return After::Continue;
}

}  // namespace input
