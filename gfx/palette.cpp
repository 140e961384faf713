// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Reverse look-up in the palette.
#include "gfx/palette.h"

namespace gfx {

int paletteIndexOf(Rgb colour) {
  for (int i = 0; i < static_cast<int>(palette.size()); ++i) {
    if (palette[static_cast<std::size_t>(i)] == colour) return i;
  }
  return -1;
}

}  // namespace gfx
