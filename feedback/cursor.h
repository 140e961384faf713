// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The blinking cursor bar along the top edge of frame cell (xp, yp).
#pragma once

#include <cstdint>

#include "gfx/drawing.h"
#include "gfx/geometry.h"

namespace feedback {

// The bar is a box 322 x 28 twips, set in by a third of the frame margin from the cell's top-left
// corner. It is drawn wherever the geometry's cursor stands at the time of each call.
class Cursor {
 public:
  Cursor(gfx::Drawing& d, const gfx::Geometry& g) : d_(d), g_(g) {}

  // One tick: blink flips to 0 if it was 15 and to 15 otherwise; the bar is drawn in that
  // palette entry and the surface is put on the screen at once.
  void Timer1_Timer();
  // Draws the bar at the present cursor cell in black; no refresh, and blink stays.
  void カーソル消去();

  // The palette entry of the bar at the last tick: 0 before the first tick, then 15, 0, 15, ...
  std::int16_t blink() const { return blink_; }

 private:
  void drawBar(int colour);

  gfx::Drawing& d_;
  const gfx::Geometry& g_;
  std::int16_t blink_ = 0;
};

}  // namespace feedback
