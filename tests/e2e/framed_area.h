// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Where the X server has a window, once a window manager has framed and mapped it.
#pragma once

#include <optional>

namespace support {

struct Area {
  int x, y, width, height;
  bool operator==(const Area&) const = default;
};

// The drawing area of the window, in screen coordinates, as the X server of DISPLAY has it;
// nothing while the window is unmapped, not yet framed by the window manager, or gone.
std::optional<Area> framedArea(unsigned long window);

}  // namespace support
