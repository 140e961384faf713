// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The five drawing operations and the pen rules, shared by every surface.
#include "gfx/drawing.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace gfx {

namespace {

// Colours come from the game's own constants and board colours, never from input: an index
// outside the palette is a programming error, and stopping beats drawing a wrong colour.
Rgb colourAt(int index) {
  if (index < 0 || index >= static_cast<int>(palette.size())) {
    std::fprintf(stderr, "radamio: internal error: palette index out of range (%d)\n", index);
    std::abort();
  }
  return palette[static_cast<std::size_t>(index)];
}

}  // namespace

void Drawing::fillBox(Corner first, float x1, float y1, Corner second, float x2, float y2,
                      int colour) {
  Point p1{x1, y1};
  if (first == Corner::Relative) p1 = {pen_.x + x1, pen_.y + y1};
  Point p2{x2, y2};
  if (second == Corner::Relative) p2 = {p1.x + x2, p1.y + y2};
  surface_.fillRect(p1.x, p1.y, p2.x, p2.y, colourAt(colour));
  pen_ = p2;
}

void Drawing::plotPoint(Corner where, float x, float y) {
  Point p{x, y};
  if (where == Corner::Relative) p = {pen_.x + x, pen_.y + y};
  surface_.setPixel(p.x, p.y, kForeColour);
  pen_ = p;
}

void Drawing::printLine(std::string_view text) {
  if (!text.empty()) surface_.drawText(pen_.x, pen_.y, text, kForeColour);
  pen_ = {0, pen_.y + surface_.lineHeight()};
}

void Drawing::printLine(std::int16_t value) {
  const std::string digits = std::to_string(value < 0 ? -long{value} : long{value});
  printLine((value < 0 ? "-" : " ") + digits + " ");
}

}  // namespace gfx
