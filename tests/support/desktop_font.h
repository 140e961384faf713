// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The font a message box has on this desktop, taken before any window of the game exists.
#pragma once

#include <QFont>

namespace support {

extern QFont desktopBoxFont;

}  // namespace support
