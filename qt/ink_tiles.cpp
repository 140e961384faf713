// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Growing the tiles and marking ink.
#include "qt/ink_tiles.h"

namespace qt {

// Grows the grid to whole tiles covering size and never shrinks it; when both counts already fit,
// the marks stay as they are.
void InkTiles::resize(QSize size) {
  const int columns = (size.width() + kTile - 1) / kTile;
  const int rows = (size.height() + kTile - 1) / kTile;
  if (columns <= columns_ && rows <= rows_) return;
  std::vector<std::uint8_t> grown(std::size_t(columns) * rows, 0);
  // Marks are copied row by row, since a new column count moves where each row starts.
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      grown[std::size_t(row) * columns + column] = at(column, row);
    }
  }
  inked_ = std::move(grown);
  columns_ = columns;
  rows_ = rows;
}

void InkTiles::mark(const QRect& r) {
  // QRect's right and bottom are inclusive, so every tile touching r is marked.
  for (int row = r.top() / kTile; row <= r.bottom() / kTile; ++row) {
    for (int column = r.left() / kTile; column <= r.right() / kTile; ++column) at(column, row) = 1;
  }
}

}  // namespace qt
