// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Drawing and erasing the cursor bar.
#include "feedback/cursor.h"

namespace feedback {

// The bar's corners are fractional twips: (3759 1/3, 559 1/3) to (4081 1/3, 587 1/3) for cell
// (1, 1). The integer parts are at most a few thousand twips for any cursor cell: int arithmetic
// on the 16-bit values cannot overflow.
void Cursor::drawBar(int colour) {
  const float spa = g_.spa;
  const float spa0 = g_.spa0;
  const float x = static_cast<float>(g_.xp * g_.mas + g_.sx0) + spa0 / 3.0f;
  const float y = (static_cast<float>(g_.yp * g_.mas + g_.sy0 - g_.mas) + spa / 2.0f) + spa0 / 3.0f;
  const auto width = static_cast<float>(g_.mas - g_.spa - g_.spa0);
  const float height = spa0 + spa / 2.0f;
  d_.fillBox(gfx::Corner::Absolute, x, y, gfx::Corner::Relative, width, height, colour);
}

void Cursor::Timer1_Timer() {
  blink_ = blink_ == gfx::kBrightWhite ? gfx::kBlack : gfx::kBrightWhite;
  drawBar(blink_);
  d_.refresh();
}

void Cursor::カーソル消去() { drawBar(gfx::kBlack); }

}  // namespace feedback
