// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Growing the tiles, marking ink and finding it.
#include "gfx/ink_tiles.h"

namespace gfx {

// Sizes round up to whole tiles and never shrink: a width of 33 pixels needs 3 columns.
void InkTiles::grow(int width, int height) {
  const int columns = std::max(columns_, (width + kTile - 1) / kTile);
  const int rows = std::max(rows_, (height + kTile - 1) / kTile);
  if (columns == columns_ && rows == rows_) return;
  std::vector<std::uint8_t> grown(std::size_t(columns) * std::size_t(rows), 0);
  // The old tiles are copied row by row, since a row's offset depends on the column count;
  // columns_ changes only after the copy, because index(0, row) still reads the old count.
  for (int row = 0; row < rows_; ++row) {
    const auto from = inked_.begin() + std::ptrdiff_t(index(0, row));
    std::copy(from, from + columns_, grown.begin() + std::ptrdiff_t(row) * columns);
  }
  inked_ = std::move(grown);
  columns_ = columns;
  rows_ = rows;
}

// Every tile that b touches, even by one pixel, is marked.
void InkTiles::mark(const PixelBox& b) {
  for (int row = b.top / kTile; row <= b.bottom / kTile; ++row) {
    for (int column = b.left / kTile; column <= b.right / kTile; ++column) at(column, row) = 1;
  }
}

bool InkTiles::clean(const PixelBox& b) const {
  for (int row = b.top / kTile; row <= b.bottom / kTile; ++row) {
    for (int column = b.left / kTile; column <= b.right / kTile; ++column) {
      if (at(column, row)) return false;
    }
  }
  return true;
}

// Only tiles whose whole 16-pixel span lies inside b are cleaned: with left 10 and right 40, only
// the tile of pixels 16 to 31 is.
void InkTiles::cleanCovered(int row, const PixelBox& b) {
  for (int column = b.left / kTile; column <= b.right / kTile; ++column) {
    if (b.left <= column * kTile && b.right >= column * kTile + kTile - 1) at(column, row) = 0;
  }
}

}  // namespace gfx
