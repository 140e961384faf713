// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Drawing through the page's canvas.
#include "web/canvas_surface.h"

#include <cmath>

#include "game/layout.h"
#include "web/page_imports.h"

namespace web {

namespace {

int packed(gfx::Rgb c) { return c.r << 16 | c.g << 8 | c.b; }

constexpr double kPointsPerInch = 72;

// Glyphs may overhang the box of their line by a little, in CSS pixels at a CSS scale of 1.
constexpr double kOverhang = 2;

// A text's extent as the page reports it, in device pixels; anything else covers the canvas.
double extent(double pixels) { return pixels >= 0 && pixels <= 1e6 ? pixels : 1e6; }

}  // namespace

CanvasSurface::CanvasSurface(double devicePixelRatio, double cssScale) {
  setScale(devicePixelRatio, cssScale);
}

void CanvasSurface::setScale(double devicePixelRatio, double cssScale) {
  grid_ = gfx::PixelGrid(kCssDpi * cssScale, devicePixelRatio);
  width_ = grid_.toDevice(game::kDrawnRight) + 1;
  height_ = grid_.toDevice(game::kDrawnBottom) + 1;
  ink_ = gfx::InkTiles(width_, height_);
  page_canvas(width_, height_, grid_.ratio(), grid_.dpi() / kPointsPerInch);
  page_font(points_);
}

gfx::PixelBox CanvasSurface::onCanvas(const gfx::PixelBox& box) const {
  return box & gfx::PixelBox{0, 0, width_ - 1, height_ - 1};
}

void CanvasSurface::fillDevice(const gfx::PixelBox& wanted, gfx::Rgb colour) {
  const gfx::PixelBox box = onCanvas(wanted);
  if (box.empty()) return;
  const auto fill = [rgb = packed(colour)](const gfx::PixelBox& b) {
    page_fill(b.left, b.top, b.width(), b.height(), rgb);
  };
  if (colour == gfx::palette[gfx::kBlack]) {
    ink_.clear(box, fill);
  } else {
    fill(box);
    ink_.mark(box);
  }
}

void CanvasSurface::fillRect(float x1, float y1, float x2, float y2, gfx::Rgb colour) {
  fillDevice(grid_.deviceBox(x1, y1, x2, y2), colour);
}

void CanvasSurface::setPixel(float x, float y, gfx::Rgb colour) {
  const int px = grid_.toDevice(x);
  const int py = grid_.toDevice(y);
  fillDevice({px, py, px, py}, colour);
}

float CanvasSurface::drawText(float x, float y, std::string_view text, gfx::Rgb colour) {
  const double px = grid_.toDeviceExact(x);
  const double py = grid_.toDeviceExact(y);
  // Far off the canvas: not worth the page's time, and not a number it should be handed.
  if (!(px > -1e6 && px < 1e6 && py > -1e6 && py < 1e6)) return 0;
  const double width =
      extent(page_text(px, py, text.data(), static_cast<int>(text.size()), packed(colour)));
  const double height = extent(page_line_height() * grid_.ratio());
  const double margin = kOverhang * grid_.ratio() * grid_.dpi() / kCssDpi;
  const gfx::PixelBox inked = onCanvas({static_cast<int>(std::floor(px - margin)),
                                        static_cast<int>(std::floor(py - margin)),
                                        static_cast<int>(std::ceil(px + width + margin)),
                                        static_cast<int>(std::ceil(py + height + margin))});
  if (!inked.empty()) ink_.mark(inked);
  return static_cast<float>(grid_.toTwips(width / grid_.ratio()));
}

void CanvasSurface::setFontSize(double points) {
  points_ = points;
  page_font(points);
}

float CanvasSurface::lineHeight() const {
  return static_cast<float>(grid_.toTwips(page_line_height()));
}

}  // namespace web
