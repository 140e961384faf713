// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// A long random game on the window's pixel surface with Qt's texts: the state's invariants hold
// and the frame on the image always shows the boards the state holds, in their shades.
#include <gtest/gtest.h>

#include <random>

#include "fakes/fake_window.h"
#include "game/game.h"
#include "game/layout.h"
#include "qt/painted_text.h"
#include "support/frame_pixels.h"
#include "support/invariants.h"
#include "support/random_numbers.h"

namespace {

TEST(RasterPlay, FrameShowsTheStateAfterEveryStep) {
  qt::PaintedText text;
  gfx::PixelSurface surface(game::kDrawnRight, game::kDrawnBottom, {96, 1}, text);
  fakes::FakeWindow window;
  game::Game g(surface, window);
  g.Form_Load();
  ASSERT_EQ(support::frameMismatch(surface, g.state()), "");
  std::mt19937 random(7);
  for (int step = 0; step < 3000; ++step) {
    g.繰り返し(support::randomNumber(random));
    if (step % 2 == 0) g.cursor().Timer1_Timer();
    ASSERT_EQ(support::checkInvariants(g), "") << "at step " << step;
    ASSERT_EQ(support::frameMismatch(surface, g.state()), "") << "at step " << step;
  }
}

}  // namespace
