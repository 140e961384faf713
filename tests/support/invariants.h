// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The game state's invariants, checked from the outside; empty when they all hold.
#pragma once

#include <sstream>
#include <string>
#include <utility>

#include "game/catalogue.h"
#include "game/game.h"
#include "game/state.h"

namespace support {

// Joins its arguments as text; it keeps string building out of the checks.
template <class... Parts>
std::string say(const Parts&... parts) {
  std::ostringstream out;
  (out << ... << parts);
  return out.str();
}

inline std::string cellName(int col, int row) { return say("(", col, ", ", row, ")"); }

// The first free interior cell in column order: down rows 1..3 of a column, then the next column.
inline std::pair<int, int> firstFreeCell(const game::GameState& s) {
  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 3; ++row)
      if (s.board(col, row) == 0) return {col, row};
  return {0, 0};
}

// The catalogue tables as the texts give them: they must never change after start-up.
inline std::string checkCatalogue(const game::GameState& s) {
  for (int n = 1; n <= 16; ++n) {
    const std::string_view text = game::kPatternTexts[static_cast<std::size_t>(n - 1)];
    if (s.ptxt(n) != text) return say("ptxt(", n, ") changed");
    if (s.pcol(n) != game::fieldValue(text, 1)) return say("pcol(", n, ") changed");
    for (int k = 0; k < 4; ++k) {
      if (s.pdx(n, k) != game::fieldValue(text, 4 * k + 3) ||
          s.pdy(n, k) != game::fieldValue(text, 4 * k + 5))
        return say("pdx or pdy of pattern ", n, " cell ", k, " changed");
    }
  }
  return {};
}

inline std::string checkInvariants(const game::GameState& s) {
  for (int col = 0; col <= 9; ++col) {
    for (int row = 0; row <= 4; ++row) {
      const bool border = col == 0 || col == 9 || row == 0 || row == 4;
      const int v = s.board(col, row);
      if (border && v != 99) return say("border cell ", cellName(col, row), " is not 99");
      if (!border && (v < 0 || v > 16))
        return say("interior cell ", cellName(col, row), " holds ", v);
    }
  }
  if (s.placed < 0 || s.placed > 6) return say("placed is ", s.placed);
  int covered = 0;
  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 3; ++row) covered += s.board(col, row) != 0;
  if (covered != 4 * s.placed) return say("covered cells ", covered, " for placed ", s.placed);
  int perColour[4] = {0, 0, 0, 0};
  for (int i = 0; i < s.placed; ++i) {
    const int n = s.hn(i);
    if (n < 1 || n > 16) return say("history slot ", i, " holds pattern ", n);
    ++perColour[s.pcol(n)];
    for (int k = 0; k < 4; ++k) {
      const int col = s.hx(i) + s.pdx(n, k), row = s.hy(i) + s.pdy(n, k);
      if (s.board(col, row) != n)
        return say("cell ", cellName(col, row), " of board ", i, " does not hold ", n);
    }
  }
  if (s.rest(0) != 0) return "rest(0) is not 0";
  for (int c = 1; c <= 3; ++c) {
    if (s.rest(c) != 2 - perColour[c]) return say("rest(", c, ") is ", s.rest(c));
  }
  if (s.placed < 6) {
    const auto [col, row] = firstFreeCell(s);
    if (s.geo.xp != col || s.geo.yp != row)
      return say("cursor ", cellName(s.geo.xp, s.geo.yp), " is not on the first free cell ",
                 cellName(col, row));
  } else if (s.geo.xp != s.hx(5) || s.geo.yp != s.hy(5)) {
    return "cursor is not on the sixth board's anchor";
  }
  if (const std::string changed = checkCatalogue(s); !changed.empty()) return changed;
  if (s.geo.mas != 350 || s.geo.spa != 0 || s.geo.spa0 != 28 || s.geo.spx0 != 2000 ||
      s.geo.spy0 != 3000 || s.geo.sx0 != 3400 || s.geo.sy0 != 550)
    return "a geometry value changed";
  return {};
}

// The state's invariants, and the cursor's blink, 0 or 15.
inline std::string checkInvariants(game::Game& g) {
  if (std::string broken = checkInvariants(g.state()); !broken.empty()) return broken;
  const int blink = g.cursor().blink();
  if (blink != 0 && blink != 15) return say("blink is ", blink);
  return {};
}

}  // namespace support
