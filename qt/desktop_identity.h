// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The names the desktop knows the game by, and its icon.
#pragma once

#include <QIcon>

namespace qt {

// Gives Qt, before the first window exists, the names the desktop knows the game by: the
// desktop id, which becomes the Wayland app id and matches the desktop entry's file name, and
// the game's name as the class of the X11 window (WM_CLASS "radamio", "Radamio"), which task
// switchers print under the icon and the desktop entry's StartupWMClass names. Either way the
// desktop puts the window under the game's own menu entry and icon. The instance part stays
// Qt's: the -name option, RESOURCE_NAME, or the program's file name.
void setDesktopIdentity();

// The game's icon at the sizes a title bar and a task bar show; larger ones come from the
// installed icon theme.
QIcon gameIcon();

}  // namespace qt
