// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Where the canvas may hold anything but black, kept in tiles of 16 x 16 device pixels.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "gfx/pixel_grid.h"

namespace web {

// Every pixel outside the inked tiles is black. A black box then needs filling only where its
// tiles are inked: clearing the message area costs the size of the last message, not of the area,
// and the page's canvas has that much less to paint.
class InkTiles {
 public:
  // Covers a canvas of width x height device pixels, all black.
  InkTiles(int width, int height)
      : columns_((width + kTile - 1) / kTile),
        rows_((height + kTile - 1) / kTile),
        inked_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), false) {}

  // Something other than black may now lie in `b`, which lies inside the canvas.
  void mark(const gfx::PixelBox& b) {
    for (int row = b.top / kTile; row <= b.bottom / kTile; ++row) {
      for (int column = b.left / kTile; column <= b.right / kTile; ++column) at(column, row) = true;
    }
  }

  // Calls fill(part) for each part of `b` that may hold ink, a run of inked tiles in a row of
  // tiles cut to `b`; then the tiles that `b` covers whole are clean. `b` lies inside the canvas.
  template <class Fill>
  void clear(const gfx::PixelBox& b, Fill fill) {
    for (int row = b.top / kTile; row <= b.bottom / kTile; ++row) {
      const int top = std::max(b.top, row * kTile);
      const int bottom = std::min(b.bottom, row * kTile + kTile - 1);
      for (int column = b.left / kTile; column <= b.right / kTile;) {
        if (!at(column, row)) {
          ++column;
          continue;
        }
        const int first = column;
        while (column <= b.right / kTile && at(column, row)) ++column;
        fill(gfx::PixelBox{std::max(b.left, first * kTile), top,
                           std::min(b.right, column * kTile - 1), bottom});
      }
      if (top != row * kTile || bottom != row * kTile + kTile - 1) continue;
      for (int column = b.left / kTile; column <= b.right / kTile; ++column) {
        if (b.left <= column * kTile && b.right >= column * kTile + kTile - 1) {
          at(column, row) = false;
        }
      }
    }
  }

 private:
  static constexpr int kTile = 16;
  std::vector<bool>::reference at(int column, int row) {
    return inked_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                  static_cast<std::size_t>(column)];
  }

  int columns_;
  int rows_;
  std::vector<bool> inked_;
};

}  // namespace web
