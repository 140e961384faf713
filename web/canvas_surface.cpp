// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Drawing through the page's canvas.
#include "web/canvas_surface.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "web/page_imports.h"

namespace web {

namespace {

int packed(gfx::Rgb c) { return c.r << 16 | c.g << 8 | c.b; }

// Glyphs may overhang the box of their line by a little, in CSS pixels.
constexpr double kOverhang = 2;

// A text's extent as the page reports it, in device pixels; anything else covers the canvas.
double extent(double pixels) { return pixels >= 0 && pixels <= 1e6 ? pixels : 1e6; }

}  // namespace

CanvasSurface::CanvasSurface(double devicePixelRatio)
    : ratio_(devicePixelRatio),
      width_(toDevice(kDrawnRight) + 1),
      height_(toDevice(kDrawnBottom) + 1),
      ink_(width_, height_) {
  page_canvas(width_, height_, ratio_);
  page_font(gfx::kDesignFontSize);
}

// The same steps as the desktop's, in the same order, so that both round alike.
int CanvasSurface::toDevice(double twips) const {
  double px = twips * kCssDpi / gfx::kTwipsPerInch * ratio_;
  if (std::isnan(px)) px = -1e9;  // nowhere on the canvas
  return static_cast<int>(std::floor(std::clamp(px, -1e9, 1e9) + 0.5));
}

std::optional<DeviceBox> CanvasSurface::onCanvas(DeviceBox box) const {
  box = {std::max(box.left, 0), std::max(box.top, 0), std::min(box.right, width_ - 1),
         std::min(box.bottom, height_ - 1)};
  if (box.left > box.right || box.top > box.bottom) return std::nullopt;
  return box;
}

void CanvasSurface::fillDevice(DeviceBox wanted, gfx::Rgb colour) {
  const auto box = onCanvas(wanted);
  if (!box) return;
  const auto fill = [rgb = packed(colour)](const DeviceBox& b) {
    page_fill(b.left, b.top, b.right - b.left + 1, b.bottom - b.top + 1, rgb);
  };
  if (colour == gfx::palette[gfx::kBlack]) {
    ink_.clear(*box, fill);
  } else {
    fill(*box);
    ink_.mark(*box);
  }
}

void CanvasSurface::fillRect(float x1, float y1, float x2, float y2, gfx::Rgb colour) {
  aboutToDraw();
  fillDevice({toDevice(std::min(x1, x2)), toDevice(std::min(y1, y2)), toDevice(std::max(x1, x2)),
              toDevice(std::max(y1, y2))},
             colour);
}

void CanvasSurface::setPixel(float x, float y, gfx::Rgb colour) {
  aboutToDraw();
  const int px = toDevice(x);
  const int py = toDevice(y);
  fillDevice({px, py, px, py}, colour);
}

void CanvasSurface::drawText(float x, float y, std::string_view text, gfx::Rgb colour) {
  aboutToDraw();
  const double scale = kCssDpi / gfx::kTwipsPerInch * ratio_;
  const double px = x * scale;
  const double py = y * scale;
  // Far off the canvas: not worth the page's time, and not a number it should be handed.
  if (!(px > -1e6 && px < 1e6 && py > -1e6 && py < 1e6)) return;
  const double width =
      extent(page_text(px, py, text.data(), static_cast<int>(text.size()), packed(colour)));
  const double height = extent(page_line_height() * ratio_);
  const double margin = kOverhang * ratio_;
  const auto inked = onCanvas({static_cast<int>(std::floor(px - margin)),
                               static_cast<int>(std::floor(py - margin)),
                               static_cast<int>(std::ceil(px + width + margin)),
                               static_cast<int>(std::ceil(py + height + margin))});
  if (inked) ink_.mark(*inked);
}

void CanvasSurface::setFontSize(double points) {
  aboutToDraw();
  page_font(points);
}

float CanvasSurface::lineHeight() const { return static_cast<float>(toTwips(page_line_height())); }

}  // namespace web
