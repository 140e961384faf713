// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The hint's text, from the solver's look ahead.
#include "input/hint.h"

#include "game/solver.h"
#include "input/help.h"

namespace input {

std::string hintText(const game::GameState& s) {
  if (s.placed == game::kBoardsToFill) return "もう完成しています";
  const std::vector<std::int16_t> numbers = game::winningNumbers(s);
  if (numbers.empty()) {
    std::string text = "今のままでは完成できません";
    text += '\r';
    text += "板を取り除いて やり直して下さい";
    return text;
  }
  std::string text = "完成につながる番号: ";
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) text += ", ";
    text += std::to_string(numbers[i]);
  }
  return text;
}

void showHint(game::WindowServices& window, const game::GameState& s) {
  window.messageBox(kTitle, hintText(s));
}

}  // namespace input
