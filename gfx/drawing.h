// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The game's five drawing operations and the pen, over any surface.
#pragma once

#include <cstdint>
#include <string_view>

#include "gfx/surface.h"

namespace gfx {

struct Point {
  float x = 0, y = 0;
  friend bool operator==(Point, Point) = default;
};

enum class Corner { Absolute, Relative };

// The pen is the surface's current position, (0, 0) at the start. Every operation states where
// it leaves the pen; the game relies on that to place text and relative boxes.
class Drawing {
 public:
  explicit Drawing(Surface& surface) : surface_(surface) {}

  // Fills the box between P1 and P2 in palette entry `colour`, corners included. P1 is (x1, y1),
  // relative to the pen if `first` is Relative; P2 is (x2, y2), relative to P1 if `second` is
  // Relative. The pen moves to P2.
  void fillBox(Corner first, float x1, float y1, Corner second, float x2, float y2, int colour);

  // Sets the pixel at P = (x, y), or the pen plus (x, y), to the fore colour; the pen moves to P.
  void plotPoint(Corner where, float x, float y);

  // Draws the text with its top-left at the pen, then moves the pen to x = 0 one line lower.
  void printLine(std::string_view text);
  // Prints an integer with a blank (or minus sign) before its digits and a blank after: " 7 ".
  void printLine(std::int16_t value);

  void setFontSize(double points) { surface_.setFontSize(points); }
  void refresh() { surface_.flush(); }

  Point pen() const { return pen_; }

 private:
  Surface& surface_;
  Point pen_;
};

}  // namespace gfx
