// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Where an image may hold anything but black, kept in tiles of 16 x 16 pixels.
#pragma once

#include <QRect>
#include <QSize>
#include <cstdint>
#include <vector>

namespace qt {

// The raster surface keeps every pixel outside the inked tiles black. A black box then needs
// filling only where its tiles are inked: clearing the message area costs the size of the last
// message, not of the area.
class InkTiles {
 public:
  // Covers an image of `size` pixels; tiles already there keep their ink, new ones are clean.
  void resize(QSize size);
  // Something other than black may now lie in `r` (image pixels, inside the image).
  void mark(const QRect& r);
  // Calls fill(part) for each part of `r` that may hold ink, a run of inked tiles in a row of
  // tiles cut to `r`; then tiles that `r` covers whole are clean. `r` lies inside the image.
  template <class Fill>
  void clear(const QRect& r, Fill fill);

 private:
  static constexpr int kTile = 16;
  std::uint8_t& at(int column, int row) { return inked_[std::size_t(row) * columns_ + column]; }

  int columns_ = 0;
  int rows_ = 0;
  std::vector<std::uint8_t> inked_;
};

template <class Fill>
void InkTiles::clear(const QRect& r, Fill fill) {
  const int firstRow = r.top() / kTile, lastRow = r.bottom() / kTile;
  const int firstColumn = r.left() / kTile, lastColumn = r.right() / kTile;
  for (int row = firstRow; row <= lastRow; ++row) {
    const QRect band(
        r.left(), std::max(r.top(), row * kTile), r.width(),
        std::min(r.bottom(), row * kTile + kTile - 1) - std::max(r.top(), row * kTile) + 1);
    for (int column = firstColumn; column <= lastColumn;) {
      if (!at(column, row)) {
        ++column;
        continue;
      }
      const int runStart = column;
      while (column <= lastColumn && at(column, row)) ++column;
      const int left = std::max(r.left(), runStart * kTile);
      const int right = std::min(r.right(), column * kTile - 1);
      fill(QRect(QPoint(left, band.top()), QPoint(right, band.bottom())));
    }
    // A tile is clean once the box covers it whole.
    if (band.top() == row * kTile && band.bottom() == row * kTile + kTile - 1) {
      for (int column = firstColumn; column <= lastColumn; ++column) {
        if (r.left() <= column * kTile && r.right() >= column * kTile + kTile - 1)
          at(column, row) = 0;
      }
    }
  }
}

}  // namespace qt
