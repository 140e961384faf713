// The blinking cursor bar along the top edge of frame cell (xp, yp).
#pragma once

#include <cstdint>

#include "gfx/drawing.h"
#include "gfx/geometry.h"

namespace ui {

// One tick: blink flips to 0 if it was 15 and to 15 otherwise; the bar is drawn in that palette
// entry and the surface is put on the screen at once.
void Timer1_Timer(gfx::Drawing& d, const gfx::Geometry& g, std::int16_t& blink);

// Draws the bar at the present cursor cell in black; no refresh, and blink stays.
void カーソル消去(gfx::Drawing& d, const gfx::Geometry& g);

}  // namespace ui
