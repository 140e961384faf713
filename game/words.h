// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Every word a screen reader says about the frame and the catalogue, built from the game state,
// and where on the drawing each cell and pattern it speaks of lies.
#pragma once

#include <string>
#include <string_view>

#include "game/state.h"

namespace game {

// The name of the frame as a whole.
inline constexpr std::string_view kFrameName = "枠";

// The name of the colour drawn in palette entry `entry`: 1, 2 and 3 for the catalogue and the
// first board of a colour on the frame, 11, 12 and 13 for the second. Other entries are no
// board's colour: asking for one is a programming error.
std::string_view colourName(int entry);

// Frame cell (col, row), columns 1..8 and rows 1..3: "空き" when free, else the board on it by
// number and drawn colour, "3番 紺". When the cursor bar blinks on the cell (cursorShown, and
// the cell is (xp, yp)), "、カーソル" follows.
std::string cellWords(const GameState& s, int col, int row, bool cursorShown);

// The name of pattern n, and of the board it puts down: "3番".
std::string patternName(int n);

// Pattern n's colour, then its four squares row by row from the top, each row named by its
// distance from the anchor's row and each square by its distance right of the anchor's column:
// "紺。2行上は右に1列。1行上は右に1列。起点の行は起点、右に1列。" The anchor, 起点, is the
// square that goes on the cursor.
std::string patternWords(const GameState& s, int n);

// A frame row or column by its number: "2行目", "5列目".
std::string rowWords(int row);
std::string columnWords(int col);

// A square cell on the drawing, in twips.
struct CellBox {
  double left = 0, top = 0, right = 0, bottom = 0;
};
// Frame cell (col, row): its bottom edge lies at sy0 + mas * row.
CellBox frameCellBox(const gfx::Geometry& g, int col, int row);
// Pattern n's anchor cell in the catalogue, where a press chooses the pattern.
CellBox patternCellBox(const gfx::Geometry& g, int n);

}  // namespace game
