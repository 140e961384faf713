// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Where a surface's pixels may hold anything but black, kept in tiles of 16 x 16 pixels.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "gfx/pixel_grid.h"

namespace gfx {

// A surface keeps every pixel outside the inked tiles black. A black box then needs filling only
// where its tiles are inked: clearing the message area costs the size of the last message, not
// of the area. The tiles cover the surface's pixels from (0, 0); every box handed in holds a
// pixel or more and lies inside them.
class InkTiles {
 public:
  InkTiles() = default;
  // Covers width x height pixels, all clean.
  InkTiles(int width, int height) { grow(width, height); }

  // Covers at least width x height pixels: tiles already there keep their ink, new ones are
  // clean.
  void grow(int width, int height);
  // Something other than black may now lie in `b`.
  void mark(const PixelBox& b);
  // Whether `b` lies in clean tiles alone, and so is black.
  bool clean(const PixelBox& b) const;
  // Calls fill(part) for each part of `b` that may hold ink, a run of inked tiles in a row of
  // tiles cut to `b`, top row first and left to right; then the tiles that `b` covers whole are
  // clean.
  template <class Fill>
  void clear(const PixelBox& b, Fill fill);

 private:
  static constexpr int kTile = 16;
  std::uint8_t& at(int column, int row) { return inked_[index(column, row)]; }
  std::uint8_t at(int column, int row) const { return inked_[index(column, row)]; }
  std::size_t index(int column, int row) const {
    return std::size_t(row) * std::size_t(columns_) + std::size_t(column);
  }
  // The tiles of `row` that `b` covers from side to side are clean.
  void cleanCovered(int row, const PixelBox& b);

  int columns_ = 0;
  int rows_ = 0;
  std::vector<std::uint8_t> inked_;
};

template <class Fill>
void InkTiles::clear(const PixelBox& b, Fill fill) {
  const int lastColumn = b.right / kTile;
  for (int row = b.top / kTile; row <= b.bottom / kTile; ++row) {
    const int top = std::max(b.top, row * kTile);
    const int bottom = std::min(b.bottom, row * kTile + kTile - 1);
    for (int column = b.left / kTile; column <= lastColumn;) {
      if (!at(column, row)) {
        ++column;
        continue;
      }
      const int first = column;
      while (column <= lastColumn && at(column, row)) ++column;
      fill(PixelBox{std::max(b.left, first * kTile), top, std::min(b.right, column * kTile - 1),
                    bottom});
    }
    if (top == row * kTile && bottom == row * kTile + kTile - 1) cleanCovered(row, b);
  }
}

}  // namespace gfx
