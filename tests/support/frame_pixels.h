// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// What the frame should look like on a raster surface, cell by cell, from the game's state.
#pragma once

#include <QColor>
#include <string>

#include "game/state.h"
#include "gfx/palette.h"
#include "qt/raster_surface.h"

namespace support {

// The palette entry each interior cell should show: black when free; for a board, its colour,
// the light shade for the second board of that colour in the order they were put down.
inline int expectedCellColour(const game::GameState& s, int col, int row) {
  int seen[4] = {0, 0, 0, 0};
  for (int i = 0; i < s.placed; ++i) {
    const int n = s.hn(i), c = s.pcol(n);
    ++seen[c];
    for (int k = 0; k < 4; ++k)
      if (s.hx(i) + s.pdx(n, k) == col && s.hy(i) + s.pdy(n, k) == row)
        return seen[c] == 1 ? c : c + game::kLightShade;
  }
  return 0;
}

// The palette entry found at the centre of frame cell (col, row), or -1 for another colour.
inline int cellColourOnScreen(const QImage& image, const qt::RasterSurface& surface, int col,
                              int row) {
  const QPoint p = surface.devicePixel(3400 + 350 * col + 175, 550 + 350 * row - 175);
  const QColor c = image.pixelColor(p);
  return gfx::paletteIndexOf({static_cast<std::uint8_t>(c.red()),
                              static_cast<std::uint8_t>(c.green()),
                              static_cast<std::uint8_t>(c.blue())});
}

// Empty when every interior cell shows the colour the state implies; else the first mismatch.
inline std::string frameMismatch(const QImage& image, const qt::RasterSurface& surface,
                                 const game::GameState& s) {
  for (int col = 1; col <= 8; ++col) {
    for (int row = 1; row <= 3; ++row) {
      const int want = expectedCellColour(s, col, row),
                got = cellColourOnScreen(image, surface, col, row);
      if (want != got)
        return "cell (" + std::to_string(col) + ", " + std::to_string(row) + ") shows " +
               std::to_string(got) + ", not " + std::to_string(want);
    }
  }
  return {};
}

}  // namespace support
