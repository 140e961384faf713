// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The surface that draws on the page's canvas, in device pixels.
#pragma once

#include "gfx/ink_tiles.h"
#include "gfx/pixel_grid.h"
#include "gfx/surface.h"

namespace web {

// A CSS pixel is 15 twips, the window's 96 dots per inch, at a CSS scale of 1.
inline constexpr double kCssDpi = 96;

// Twips map to device pixels on the pixel grid, exactly as on the desktop: its logical pixels are
// CSS pixels, at 96 dots per inch times the CSS scale. The canvas covers all the game draws,
// game::kDrawnRight by game::kDrawnBottom, and keeps its size until the scale changes, so it keeps
// what was drawn whatever the page's size; the page's black background shows beyond it, and takes
// the presses there as well. Drawing outside the canvas is clipped.
class CanvasSurface final : public gfx::Surface {
 public:
  // Sizes the page's canvas for the screen's device pixel ratio and the CSS scale.
  CanvasSurface(double devicePixelRatio, double cssScale);

  void fillRect(float x1, float y1, float x2, float y2, gfx::Rgb colour) override;
  void setPixel(float x, float y, gfx::Rgb colour) override;
  float drawText(float x, float y, std::string_view text, gfx::Rgb colour) override;
  void setFontSize(double points) override;
  float lineHeight() const override;
  // The page shows the canvas as soon as the handler that drew returns; nothing is faster.
  void flush() override {}

  // Makes the canvas anew, all black, for another ratio and scale; the font size stays. What it
  // showed is for the kept drawing to draw again.
  void setScale(double devicePixelRatio, double cssScale);

  // Twips to CSS pixels, whose logical pixels they are, and to device pixels.
  const gfx::PixelGrid& grid() const { return grid_; }

 private:
  // The part of the box on the canvas, maybe empty.
  gfx::PixelBox onCanvas(const gfx::PixelBox& box) const;
  // Fills the box, cut to the canvas; a black one only where the canvas holds ink.
  void fillDevice(const gfx::PixelBox& box, gfx::Rgb colour);

  gfx::PixelGrid grid_{kCssDpi, 1};
  int width_ = 0;  // of the canvas, in device pixels
  int height_ = 0;
  double points_ = gfx::kDesignFontSize;
  gfx::InkTiles ink_;
};

}  // namespace web
