// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The abstract drawing surface the game draws on, in twips.
#pragma once

#include <string_view>

#include "gfx/palette.h"

namespace gfx {

// The size of the window's face when it is created; every surface starts at it, and it stays
// until the first message sets another.
inline constexpr double kDesignFontSize = 10.5;

// All coordinates are twips (1/1440 inch) from the top-left corner of the window's drawing area,
// x to the right and y downward. Drawing that falls outside the surface is clipped silently.
class Surface {
 public:
  virtual ~Surface() = default;

  // Fills the rectangle with corners (x1, y1) and (x2, y2), given in any order; both corners and
  // all four edges are included.
  virtual void fillRect(float x1, float y1, float x2, float y2, Rgb colour) = 0;
  // Sets the one pixel at (x, y).
  virtual void setPixel(float x, float y, Rgb colour) = 0;
  // Paints only the glyphs of a UTF-8 text, the top-left of its first character cell at (x, y).
  // Returns the text's advance in twips: its cell reaches that far right of x, one line down.
  virtual float drawText(float x, float y, std::string_view text, Rgb colour) = 0;
  // Sets the size in points of the font for later texts; the face stays.
  virtual void setFontSize(double points) = 0;
  // The height of one text line of the current font, in twips.
  virtual float lineHeight() const = 0;
  // Puts what has been drawn on the screen at once.
  virtual void flush() = 0;
};

}  // namespace gfx
