// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The pixel surface's pixels as a Qt image, for tests that compare pictures.
#pragma once

#include <QImage>
#include <QRect>
#include <cstring>

#include "gfx/pixel_surface.h"

namespace support {

// The device pixels of `r`, black wherever the surface's image does not reach.
inline QImage surfaceImage(const gfx::PixelSurface& surface, const QRect& r) {
  QImage picture(r.size(), QImage::Format_RGB32);
  picture.fill(Qt::black);
  const QRect drawn = r & QRect(0, 0, surface.width(), surface.height());
  const gfx::PixelView view = surface.pixels();
  for (int y = drawn.top(); y <= drawn.bottom(); ++y) {
    std::memcpy(reinterpret_cast<QRgb*>(picture.scanLine(y - r.top())) + drawn.left() - r.left(),
                view.row(y) + drawn.left(), std::size_t(drawn.width()) * sizeof(QRgb));
  }
  return picture;
}

// The whole of the surface's image.
inline QImage surfaceImage(const gfx::PixelSurface& surface) {
  return surfaceImage(surface, QRect(0, 0, surface.width(), surface.height()));
}

// The device pixel in which the point (x, y) twips lies.
inline QPoint devicePixel(const gfx::PixelSurface& surface, float x, float y) {
  const auto [px, py] = surface.devicePixel(x, y);
  return {px, py};
}

}  // namespace support
