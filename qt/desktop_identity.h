// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The names the desktop knows the game by, and its icon.
#pragma once

#include <QIcon>

namespace qt {

// Gives Qt the game's desktop id before the window exists: it becomes the Wayland app id and
// the X11 window class, both matching the desktop entry's file name, so the desktop puts the
// window under the game's own menu entry and icon.
void setDesktopIdentity();

// The game's icon at the sizes a title bar and a task bar show; larger ones come from the
// installed icon theme.
QIcon gameIcon();

}  // namespace qt
