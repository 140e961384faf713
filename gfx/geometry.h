// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The geometry values of the screen layout and the cursor position, in twips.
#pragma once

#include <cstdint>

namespace gfx {

inline constexpr double kTwipsPerInch = 1440;

// The nine named integers of the window, in their order of declaration. All but xp and yp are
// set once at start-up and never change; every value is 0 until then.
struct Geometry {
  std::int16_t sx0 = 0;   // frame origin x: frame column c has its left edge at sx0 + mas * c
  std::int16_t sy0 = 0;   // frame origin y: frame row r has its bottom edge at sy0 + mas * r
  std::int16_t mas = 0;   // side of one square cell, and the step of the whole layout
  std::int16_t spa = 0;   // gap between cells
  std::int16_t spa0 = 0;  // frame margin; the cursor bar's height
  std::int16_t xp = 0;    // cursor column on the frame, 1..8
  std::int16_t yp = 0;    // cursor row on the frame, 1..3
  std::int16_t spx0 = 0;  // catalogue origin x: anchor x of its first column
  std::int16_t spy0 = 0;  // catalogue origin y: anchor y of its first row
};

}  // namespace gfx
