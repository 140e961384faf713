// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Where two pictures differ, in words a failing test can print.
#pragma once

#include <QImage>
#include <cstdio>
#include <string>

namespace support {

// Empty when both images have the same size and pixels; else the size, or how many pixels
// differ and the first of them in reading order, with its colour in each image.
inline std::string imageDifference(const QImage& got, const QImage& want) {
  if (got.size() != want.size()) {
    return "the size is " + std::to_string(got.width()) + " x " + std::to_string(got.height()) +
           ", not " + std::to_string(want.width()) + " x " + std::to_string(want.height());
  }
  long count = 0;
  std::string first;
  for (int y = 0; y < got.height(); ++y) {
    for (int x = 0; x < got.width(); ++x) {
      const QRgb a = got.pixel(x, y), b = want.pixel(x, y);
      if (a == b) continue;
      if (count++ == 0) {
        char text[96];
        std::snprintf(text, sizeof text, ", the first at (%d, %d): #%06x, not #%06x", x, y,
                      a & 0xffffffu, b & 0xffffffu);
        first = text;
      }
    }
  }
  return count == 0 ? std::string() : std::to_string(count) + " pixels differ" + first;
}

}  // namespace support
