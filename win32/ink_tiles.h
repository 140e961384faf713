// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Where an image may hold anything but black, kept in tiles of 16 x 16 pixels.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "gfx/pixel_grid.h"

namespace win32 {

// Every pixel outside the inked tiles is black. A black box then needs filling only where its
// tiles are inked: clearing the message area costs the size of the last message, not of the area.
class InkTiles {
 public:
  // All clean, for an image of width x height pixels.
  void reset(int width, int height) {
    columns_ = (width + kTile - 1) / kTile;
    inked_.assign(std::size_t(columns_) * ((height + kTile - 1) / kTile), 0);
  }
  // Something other than black may now lie in `b`, which lies inside the image.
  void mark(const gfx::PixelBox& b) {
    for (int row = b.top / kTile; row <= b.bottom / kTile; ++row)
      for (int column = b.left / kTile; column <= b.right / kTile; ++column) at(column, row) = 1;
  }
  // Whether every pixel of `b`, which lies inside the image, is black.
  bool clean(const gfx::PixelBox& b) {
    for (int row = b.top / kTile; row <= b.bottom / kTile; ++row)
      for (int column = b.left / kTile; column <= b.right / kTile; ++column)
        if (at(column, row)) return false;
    return true;
  }
  // Calls fill(part) for each part of `b` that may hold ink, a run of inked tiles in a row of
  // tiles cut to `b`; then tiles that `b` covers whole are clean. `b` lies inside the image.
  template <class Fill>
  void clear(const gfx::PixelBox& b, Fill fill);

 private:
  static constexpr int kTile = 16;
  std::uint8_t& at(int column, int row) { return inked_[std::size_t(row) * columns_ + column]; }

  int columns_ = 0;
  std::vector<std::uint8_t> inked_;
};

template <class Fill>
void InkTiles::clear(const gfx::PixelBox& b, Fill fill) {
  for (int row = b.top / kTile; row <= b.bottom / kTile; ++row) {
    const int top = std::max(b.top, row * kTile);
    const int bottom = std::min(b.bottom, row * kTile + kTile - 1);
    for (int column = b.left / kTile; column <= b.right / kTile;) {
      if (!at(column, row)) {
        ++column;
        continue;
      }
      const int runStart = column;
      while (column <= b.right / kTile && at(column, row)) ++column;
      fill(gfx::PixelBox{std::max(b.left, runStart * kTile), top,
                         std::min(b.right, column * kTile - 1), bottom});
    }
    // A tile is clean once the box covers it whole.
    if (top == row * kTile && bottom == row * kTile + kTile - 1) {
      for (int column = b.left / kTile; column <= b.right / kTile; ++column)
        if (b.left <= column * kTile && b.right >= column * kTile + kTile - 1) at(column, row) = 0;
    }
  }
}

}  // namespace win32
