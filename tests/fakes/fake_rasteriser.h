// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// A text rasteriser that draws each character as a block with a half-covered left edge.
#pragma once

#include <algorithm>
#include <cmath>
#include <string_view>

#include "gfx/pixel_surface.h"

namespace fakes {

// Every character is an em wide and a line is 1.2 ems, an em being `points` at the grid's
// resolution. A character's glyph fills the middle of its cell; its leftmost column is half
// covered, blended with what lies beneath, as anti-aliased glyphs are.
class FakeRasteriser final : public gfx::TextRasteriser {
 public:
  void setGrid(const gfx::PixelGrid& grid) override {
    grid_ = grid;
    ++grids;
  }
  double advance(std::string_view text, double points) override {
    return double(characters(text)) * em(points);
  }
  double lineHeight(double points) override { return 1.2 * em(points); }
  void drawText(const gfx::PixelView& view, double x, double y, std::string_view text,
                double points, gfx::Rgb colour) override {
    ++drawn;
    const double e = em(points);
    for (int i = 0; i < characters(text); ++i) {
      const int left = int(std::floor(x + i * e + 0.2 * e)),
                right = int(std::floor(x + (i + 0.8) * e));
      const int top = int(std::floor(y + 0.2 * e)), bottom = int(std::floor(y + 1.0 * e));
      for (int py = std::max(top, 0); py <= std::min(bottom, view.height - 1); ++py)
        for (int px = std::max(left, 0); px <= std::min(right, view.width - 1); ++px)
          view.row(py)[px] = px == left ? half(view.row(py)[px], colour) : gfx::pixelOf(colour);
    }
  }

  int drawn = 0;  // calls of drawText
  int grids = 0;  // calls of setGrid

 private:
  static int characters(std::string_view text) {
    return int(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
  }
  double em(double points) const { return points * grid_.dpi() / 72 * grid_.ratio(); }
  static std::uint32_t half(std::uint32_t under, gfx::Rgb c) {
    const auto mix = [](std::uint32_t a, std::uint32_t b) { return (a + b) / 2; };
    return 0xff000000u | mix((under >> 16) & 0xff, c.r) << 16 | mix((under >> 8) & 0xff, c.g) << 8 |
           mix(under & 0xff, c.b);
  }

  gfx::PixelGrid grid_{96, 1};
};

}  // namespace fakes
