// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// What the input handlers do to the rest of the program, apart from ending it.
#pragma once

#include <string>
#include <string_view>

#include "game/rules.h"

namespace input {

// The handlers hand numbers to the game, read and set the text box and show the help or the
// hint, all
// through this; ending the program is their return value. The window implements it through
// GameControls; tests record the calls.
class Controls {
 public:
  virtual ~Controls() = default;

  // Hands a selected number to the game's move handling.
  virtual void 繰り返し(const game::Number& num) = 0;
  // The text of the text box Text1, as UTF-8.
  virtual std::string text1() const = 0;
  virtual void setText1(std::string_view text) = 0;
  // Shows the help box and returns once it has been closed.
  virtual void 説明() = 0;
  // Shows the hint box for the frame as it stands and returns once it has been closed.
  virtual void showHint() = 0;
};

}  // namespace input
