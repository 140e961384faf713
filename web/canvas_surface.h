// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The surface that draws on the page's canvas, in device pixels.
#pragma once

#include <functional>

#include "gfx/ink_tiles.h"
#include "gfx/pixel_grid.h"
#include "gfx/surface.h"

namespace web {

// One CSS pixel is 15 twips, the window's 96 dots per inch.
inline constexpr double kCssDpi = 96;

// Twips map to device pixels on the pixel grid, exactly as on the desktop: a CSS pixel is a
// logical pixel at 96 dpi. The canvas covers all the game draws, game::kDrawnRight by
// game::kDrawnBottom, and never changes its size, so it keeps what was drawn whatever the page's
// size; the page's black background shows beyond it, and takes the presses there as well.
// Drawing outside the canvas is clipped.
class CanvasSurface final : public gfx::Surface {
 public:
  // Sizes the page's canvas for the screen's device pixel ratio.
  explicit CanvasSurface(double devicePixelRatio);

  void fillRect(float x1, float y1, float x2, float y2, gfx::Rgb colour) override;
  void setPixel(float x, float y, gfx::Rgb colour) override;
  void drawText(float x, float y, std::string_view text, gfx::Rgb colour) override;
  void setFontSize(double points) override;
  float lineHeight() const override;
  // The page shows the canvas as soon as the handler that drew returns; nothing is faster.
  void flush() override {}

  // Called before every drawing operation.
  void setBeforeDrawing(std::function<void()> hook) { beforeDrawing_ = std::move(hook); }

  // Twips to CSS pixels, whose logical pixels they are, and to device pixels.
  const gfx::PixelGrid& grid() const { return grid_; }

 private:
  // The part of the box on the canvas, maybe empty.
  gfx::PixelBox onCanvas(const gfx::PixelBox& box) const;
  // Fills the box, cut to the canvas; a black one only where the canvas holds ink.
  void fillDevice(const gfx::PixelBox& box, gfx::Rgb colour);
  void aboutToDraw() const {
    if (beforeDrawing_) beforeDrawing_();
  }

  gfx::PixelGrid grid_;
  int width_;  // of the canvas, in device pixels
  int height_;
  gfx::InkTiles ink_;
  std::function<void()> beforeDrawing_;
};

}  // namespace web
