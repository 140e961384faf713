// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// What the frame should look like on a pixel surface, cell by cell, from the game's state.
#pragma once

#include <QColor>
#include <string>

#include "game/state.h"
#include "gfx/palette.h"
#include "gfx/pixel_surface.h"
#include "support/surface_image.h"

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

// The palette entry of the pixel `pixelAt` finds at the centre of frame cell (col, row), or -1
// for another colour.
template <class PixelAt>
int cellColourOnScreen(PixelAt pixelAt, const gfx::PixelSurface& surface, int col, int row) {
  const QRgb c = pixelAt(devicePixel(surface, 3400 + 350 * col + 175, 550 + 350 * row - 175));
  return gfx::paletteIndexOf({static_cast<std::uint8_t>(qRed(c)),
                              static_cast<std::uint8_t>(qGreen(c)),
                              static_cast<std::uint8_t>(qBlue(c))});
}

// Empty when every interior cell shows the colour the state implies; else the first mismatch.
// `pixelAt(p)` reads device pixel p of the picture checked.
template <class PixelAt>
std::string frameMismatchOf(PixelAt pixelAt, const gfx::PixelSurface& surface,
                            const game::GameState& s) {
  for (int col = 1; col <= 8; ++col) {
    for (int row = 1; row <= 3; ++row) {
      const int want = expectedCellColour(s, col, row),
                got = cellColourOnScreen(pixelAt, surface, col, row);
      if (want != got)
        return "cell (" + std::to_string(col) + ", " + std::to_string(row) + ") shows " +
               std::to_string(got) + ", not " + std::to_string(want);
    }
  }
  return {};
}

// The frame as the window shows it, in an image of the window.
inline std::string frameMismatch(const QImage& window, const gfx::PixelSurface& surface,
                                 const game::GameState& s) {
  return frameMismatchOf([&](QPoint p) { return window.pixel(p); }, surface, s);
}

// The frame as drawn on the surface.
inline std::string frameMismatch(const gfx::PixelSurface& surface, const game::GameState& s) {
  return frameMismatchOf([&](QPoint p) { return surface.pixel(p.x(), p.y()); }, surface, s);
}

}  // namespace support
