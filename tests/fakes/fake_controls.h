// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// An input-controls fake that records what the input handlers asked for, in order.
#pragma once

#include <string>
#include <vector>

#include "input/controls.h"

namespace fakes {

struct FakeControls final : input::Controls {
  void 繰り返し(const game::Number& num) override {
    handed.push_back(num);
    text1WhenHanded.push_back(text);
  }
  std::string text1() const override { return text; }
  void setText1(std::string_view t) override { text = std::string(t); }
  void 説明() override { text1WhileHelpOpen.push_back(text); }
  void showHint() override { ++hints; }

  std::string text;                             // Text1
  std::vector<game::Number> handed;             // every number handed to the game
  std::vector<std::string> text1WhenHanded;     // Text1 at each hand-over
  std::vector<std::string> text1WhileHelpOpen;  // Text1 at each opening of the help
  int hints = 0;                                // openings of the hint
};

}  // namespace fakes
