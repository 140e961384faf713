// The whole state of the one game a window plays.
#pragma once

#include <cstdint>
#include <string>

#include "gfx/checked.h"
#include "gfx/geometry.h"

namespace game {

inline constexpr std::int16_t kBorder = 99;  // board value of the frame's border cells
inline constexpr std::int16_t kFree = 0;     // board value of a free interior cell
inline constexpr int kPatterns = 16;
inline constexpr int kBoardsToFill = 6;

// Every field starts at 0 or the empty text; the start-up gives them their values. Arrays keep
// the bounds they are declared with, several larger than used, and unused slots stay 0.
struct GameState {
  gfx::Geometry geo;

  gfx::Grid<std::int16_t, 9, 4> board;  // the frame grid (column, row); border cells hold 99
  gfx::Array<std::string, 17> ptxt;     // text of pattern 1..16
  gfx::Array<std::int16_t, 17> pcol;    // colour 1..3 of pattern 1..16
  gfx::Array<std::int16_t, 6> hx;       // anchor column of the i-th board put down
  gfx::Array<std::int16_t, 6> hy;       // anchor row of that board
  gfx::Array<std::int16_t, 6> hn;       // pattern number of that board
  gfx::Array<std::int16_t, 3> rest;     // boards of colour 1..3 still available
  gfx::Grid<std::int16_t, 16, 4> pdx;   // column offset of cell 0..3 of pattern 1..16
  gfx::Grid<std::int16_t, 16, 4> pdy;   // row offset of that cell

  std::int16_t placed = 0;  // boards on the frame, and the next free history slot
  std::int16_t shade = 0;   // palette offset of the board being put down: 0 or 10
  std::int16_t blink = 0;   // palette entry of the cursor bar at the last tick: 0 or 15
};

}  // namespace game
