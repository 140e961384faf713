// Mouse presses on the window's drawing area.
#pragma once

#include <cstdint>
#include <optional>

#include "game/game.h"

namespace ui {

inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;

// The number that a left press at (X, Y) twips selects through the bands of the catalogue, or
// nothing above the selection area. It is not clipped to 1..16: numbers outside ask for a
// take-off. Computed wide enough that no position overflows.
std::optional<long long> selectedNumber(const gfx::Geometry& g, float X, float Y);

// Left press in the corner above and left of (3000, 500): the help. Left press below the line
// spy0 - mas: the number of its band goes to the game, shown in Text1 meanwhile. Right press:
// Text1 is emptied and the last board is taken off. All three tests, always, in this order.
void Form_MouseDown(game::Game& g, int Button, int Shift, float X, float Y);

}  // namespace ui
