// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Mouse presses on the window's drawing area.
#pragma once

#include <optional>

#include "gfx/geometry.h"
#include "input/controls.h"

namespace input {

// A left press with x below this and y below that, in twips, opens the help.
inline constexpr float kHelpCornerRight = 3000;
inline constexpr float kHelpCornerBottom = 500;

// The number that a left press at (X, Y) twips selects through the bands of the catalogue, or
// nothing above the selection area. It is not clipped to 1..16: numbers outside ask for a
// take-off. Computed wide enough that no position overflows.
std::optional<long long> selectedNumber(const gfx::Geometry& g, float X, float Y);

// A number chosen by pointing: it is shown in Text1 while the game handles it, then Text1 is
// emptied. 1..16 selects a pattern, anything else asks for a take-off. Left presses in the
// selection area come here with the number of their band, and so do the catalogue's patterns
// when a screen reader presses them.
void choose(Controls& c, long long n);

// Left press in the help corner: the help. Left press below the line spy0 - mas: the number of
// its band goes to the game, shown in Text1 meanwhile. Right press: Text1 is emptied and the last
// board is taken off. All three tests, always, in this order.
void Form_MouseDown(Controls& c, const gfx::Geometry& g, int Button, int Shift, float X, float Y);

}  // namespace input
