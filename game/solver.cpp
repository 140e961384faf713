// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// A depth-first search over the rules: put a board down, look further, take it off again.
#include "game/solver.h"

#include "game/rules.h"

namespace game {

namespace {

// Counts the completions below s, stopping at the first one when `first` is set. Leaves s as
// it found it: every board put down is lifted again, which restores the grid, the stock and
// the cursor.
long search(GameState& s, bool first) {
  if (s.placed == kBoardsToFill) return 1;
  long found = 0;
  for (std::int16_t n = 1; n <= kPatterns; ++n) {
    if (judge(s, n) != Verdict::Accept) continue;
    place(s, n);
    found += search(s, first);
    lift(s);
    if (first && found > 0) break;
  }
  return found;
}

}  // namespace

std::vector<std::int16_t> winningNumbers(const GameState& s) {
  std::vector<std::int16_t> numbers;
  if (s.placed == kBoardsToFill) return numbers;
  GameState trial = s;
  for (std::int16_t n = 1; n <= kPatterns; ++n) {
    if (judge(trial, n) != Verdict::Accept) continue;
    place(trial, n);
    if (search(trial, true) > 0) numbers.push_back(n);
    lift(trial);
  }
  return numbers;
}

long completions(const GameState& s) {
  GameState trial = s;
  return search(trial, false);
}

}  // namespace game
