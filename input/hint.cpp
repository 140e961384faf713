// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The hint's text, from the solver's look ahead.
#include "input/hint.h"

#include "game/solver.h"
#include "game/texts.h"

namespace input {

std::string hintText(const game::GameState& s) {
  // A frame with every board placed gets the complete text without asking the solver.
  if (s.placed == game::kBoardsToFill) return std::string(kHintComplete);
  const std::vector<std::int16_t> numbers = game::winningNumbers(s);
  // An empty list is a dead end: its line, then a carriage return, then the full frame's two lines
  // joined by a blank.
  if (numbers.empty()) {
    std::string text(kHintDeadEnd);
    text += '\r';
    text += game::kFrameFull1;
    text += ' ';
    text += game::kFrameFull2;
    return text;
  }
  std::string text(kHintNumbers);
  // The numbers keep the solver's order and are separated by ", ", so {4, 10} gives kHintNumbers +
  // "4, 10".
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) text += ", ";
    text += std::to_string(numbers[i]);
  }
  return text;
}

void showHint(game::WindowServices& window, const game::GameState& s) {
  window.messageBox(game::kTitle, hintText(s));
}

}  // namespace input
