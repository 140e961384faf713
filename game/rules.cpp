// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The rules of a move: which pattern a number selects, whether it fits, and what it changes.
#include "game/rules.h"

#include <cmath>

namespace game {

namespace {

// Column and row of cell k of pattern n with its anchor on (col, row).
std::int16_t cellColumn(const GameState& s, std::int16_t n, int k, std::int16_t col) {
  return add(col, s.pdx(n, k));
}
std::int16_t cellRow(const GameState& s, std::int16_t n, int k, std::int16_t row) {
  return add(row, s.pdy(n, k));
}

void writeCells(GameState& s, std::int16_t n, std::int16_t col, std::int16_t row,
                std::int16_t value) {
  for (int k = 0; k < kCellsPerBoard; ++k) {
    s.board(cellColumn(s, n, k, col), cellRow(s, n, k, row)) = value;
  }
}

// Steps down the rows of the cursor's column, then on to the next column, until a free cell.
// The anchor cell itself is never tested: the first step leaves it.
void advanceCursor(GameState& s) {
  do {
    s.geo.yp = add(s.geo.yp, 1);
    if (s.geo.yp > kFrameRows) {
      s.geo.yp = 1;
      s.geo.xp = add(s.geo.xp, 1);
    }
  } while (s.board(s.geo.xp, s.geo.yp) != kFree);
}

}  // namespace

std::optional<std::int16_t> patternNumber(const Number& num) {
  double value = 0;
  if (const auto* i = std::get_if<std::int16_t>(&num)) {
    value = *i;
  } else {
    // The default rounding mode sends a value exactly halfway to the even neighbour.
    value = std::nearbyint(std::get<double>(num));
  }
  // NaN fails both comparisons, so it ends up here too: a take-off, like every other stranger.
  if (!(value >= 1 && value <= kPatterns)) return std::nullopt;
  return static_cast<std::int16_t>(value);
}

Verdict judge(const GameState& s, std::int16_t n) {
  if (s.placed == kBoardsToFill) return Verdict::FrameFull;
  if (sub(s.rest(s.pcol(n)), 1) < 0) return Verdict::NoStock;
  for (int k = 0; k < kCellsPerBoard; ++k) {
    // Stop at the first taken cell: a later cell may lie outside the grid.
    if (s.board(cellColumn(s, n, k, s.geo.xp), cellRow(s, n, k, s.geo.yp)) > 0) {
      return Verdict::Blocked;
    }
  }
  return Verdict::Accept;
}

void place(GameState& s, std::int16_t n) {
  const std::int16_t c = s.pcol(n);
  s.rest(c) = sub(s.rest(c), 1);
  s.shade = s.rest(c) == kStockPerColour - 1 ? 0 : kLightShade;
  const std::int16_t i = s.placed;
  s.hx(i) = s.geo.xp;
  s.hy(i) = s.geo.yp;
  s.hn(i) = n;
  s.placed = add(s.placed, 1);
  writeCells(s, n, s.geo.xp, s.geo.yp, n);
  if (s.placed < kBoardsToFill) advanceCursor(s);
}

void lift(GameState& s) {
  if (s.placed <= 0) broken("a take-off with no board on the frame", s.placed);
  s.placed = sub(s.placed, 1);
  const std::int16_t i = s.placed;
  s.geo.xp = s.hx(i);
  s.geo.yp = s.hy(i);
  const std::int16_t n = s.hn(i);
  const std::int16_t c = s.pcol(n);
  s.rest(c) = add(s.rest(c), 1);
  writeCells(s, n, s.geo.xp, s.geo.yp, kFree);
}

std::optional<std::int16_t> boardAt(const GameState& s, int col, int row) {
  if (s.board(col, row) == kFree) return std::nullopt;
  for (std::int16_t i = 0; i < s.placed; ++i) {
    const std::int16_t n = s.hn(i);
    for (int k = 0; k < kCellsPerBoard; ++k) {
      if (cellColumn(s, n, k, s.hx(i)) == col && cellRow(s, n, k, s.hy(i)) == row) return i;
    }
  }
  broken("a taken cell that no board on the frame covers", s.board(col, row));
}

// Boards come off in the reverse order of coming on, so the boards before slot i are exactly
// those that were on the frame when board i was put down.
int boardColour(const GameState& s, std::int16_t i) {
  const std::int16_t c = s.pcol(s.hn(i));
  for (std::int16_t j = 0; j < i; ++j) {
    if (s.pcol(s.hn(j)) == c) return c + kLightShade;
  }
  return c;
}

std::string numberLabel(std::int16_t n) {
  const std::string text = "  " + std::to_string(n);
  return text.substr(text.size() - 2);
}

}  // namespace game
