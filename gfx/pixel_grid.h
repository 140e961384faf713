// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Twips on a screen's grid of pixels: logical and device pixels, and boxes of whole pixels.
#pragma once

#include <algorithm>
#include <cmath>

#include "gfx/geometry.h"

namespace gfx {

// A box of whole pixels, both corners included: empty when right < left or bottom < top.
struct PixelBox {
  int left = 0, top = 0, right = -1, bottom = -1;

  bool empty() const { return right < left || bottom < top; }
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
  // The pixels in both boxes; empty if they do not meet.
  PixelBox operator&(const PixelBox& b) const {
    return {std::max(left, b.left), std::max(top, b.top), std::min(right, b.right),
            std::min(bottom, b.bottom)};
  }
  // The smallest box holding both; an empty box adds nothing.
  PixelBox operator|(const PixelBox& b) const {
    if (empty()) return b;
    if (b.empty()) return *this;
    return {std::min(left, b.left), std::min(top, b.top), std::max(right, b.right),
            std::max(bottom, b.bottom)};
  }
  friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// Twips on a screen of `dpi` logical dots per inch, with `ratio` device pixels to a logical
// pixel (1 where the screen has no such notion, as with Windows' own DPI). Every surface maps
// twips to its pixels here, so that the editions put each box on the same pixels.
class PixelGrid {
 public:
  PixelGrid(double dpi, double ratio) : dpi_(dpi), ratio_(ratio) {}

  double dpi() const { return dpi_; }
  double ratio() const { return ratio_; }

  // Twips to logical pixels and back.
  double toLogical(double twips) const { return twips * dpi_ / kTwipsPerInch; }
  double toTwips(double logical) const { return logical * kTwipsPerInch / dpi_; }
  // Twips to the nearest whole logical pixel, halves away from zero: where windows and controls
  // go.
  int toWholeLogical(double twips) const { return static_cast<int>(std::lround(toLogical(twips))); }

  // Twips to device pixels, not rounded: where a text placed at a fraction of a pixel starts.
  double toDeviceExact(double twips) const { return toLogical(twips) * ratio_; }
  // The device pixel a point `twips` from the origin lies in, along either axis: the nearest
  // whole pixel, halves up. Not a number lies far off before the origin, and a point far off
  // stays a billion pixels away, so that boxes of such points are cut away, not overflowed.
  int toDevice(double twips) const {
    double px = toDeviceExact(twips);
    if (std::isnan(px)) px = -kFarOff;
    return static_cast<int>(std::floor(std::clamp(px, -kFarOff, kFarOff) + 0.5));
  }
  // The device pixels of a box with corners (x1, y1) and (x2, y2) twips, given in any order:
  // the pixels of both corners and all between.
  PixelBox deviceBox(double x1, double y1, double x2, double y2) const {
    return {toDevice(std::min(x1, x2)), toDevice(std::min(y1, y2)), toDevice(std::max(x1, x2)),
            toDevice(std::max(y1, y2))};
  }

 private:
  static constexpr double kFarOff = 1e9;

  double dpi_;
  double ratio_;
};

}  // namespace gfx
