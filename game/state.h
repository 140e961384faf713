// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The whole state of the one game a window plays.
#pragma once

#include <cstdint>
#include <string>

#include "game/checked.h"
#include "gfx/geometry.h"

namespace game {

inline constexpr int kFrameColumns = 8;  // interior columns 1..8, inside a one-cell border
inline constexpr int kFrameRows = 3;     // interior rows 1..3
inline constexpr int kPatterns = 16;
inline constexpr int kCellsPerBoard = 4;
inline constexpr int kColours = 3;
inline constexpr int kBoardsToFill = 6;
inline constexpr std::int16_t kStockPerColour = 2;

inline constexpr std::int16_t kBorder = 99;  // board value of the frame's border cells
inline constexpr std::int16_t kFree = 0;     // board value of a free interior cell

// The palette offset of the second board of a colour on the frame: it is drawn light.
inline constexpr std::int16_t kLightShade = 10;

// Every field starts at 0 or the empty text; the start-up gives them their values. Arrays keep
// the bounds they are declared with, several larger than used, and unused slots stay 0.
struct GameState {
  gfx::Geometry geo;

  Grid<std::int16_t, kFrameColumns + 1, kFrameRows + 1> board;  // (column, row); border 99
  Array<std::string, kPatterns + 1> ptxt;                       // text of pattern 1..16
  Array<std::int16_t, kPatterns + 1> pcol;                      // colour 1..3 of pattern 1..16
  Array<std::int16_t, kBoardsToFill> hx;              // anchor column of the i-th board put down
  Array<std::int16_t, kBoardsToFill> hy;              // anchor row of that board
  Array<std::int16_t, kBoardsToFill> hn;              // pattern number of that board
  Array<std::int16_t, kColours> rest;                 // boards of colour 1..3 still available
  Grid<std::int16_t, kPatterns, kCellsPerBoard> pdx;  // column offset of cell 0..3 of a pattern
  Grid<std::int16_t, kPatterns, kCellsPerBoard> pdy;  // row offset of that cell

  std::int16_t placed = 0;  // boards on the frame, and the next free history slot
  std::int16_t shade = 0;   // palette offset of the board being put down: 0 or kLightShade
};

}  // namespace game
