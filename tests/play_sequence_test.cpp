// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Long random games keep every invariant of the game state after every step.
#include <gtest/gtest.h>

#include <random>

#include "support/game_fixture.h"
#include "support/invariants.h"
#include "support/random_numbers.h"

namespace {

// Numbers of every kind, in-range, out-of-range, fractional and absurd, never break the state.
TEST(RandomPlay, InvariantsHoldAfterEveryStep) {
  fakes::RecordingSurface surface;
  fakes::FakeWindow window;
  game::Game g(surface, window);
  g.Form_Load();
  std::mt19937 random(20261213);
  int completions = 0;
  for (int step = 0; step < 20000; ++step) {
    const game::Number n = support::randomNumber(random);
    g.繰り返し(n);
    if (step % 3 == 0) g.cursor().Timer1_Timer();
    completions += g.state().placed == 6 && !window.timerOn;
    const std::string broken = support::checkInvariants(g);
    ASSERT_EQ(broken, "") << "at step " << step;
    surface.clear();
  }
  EXPECT_GT(completions, 0) << "the random game never filled the frame: the sequence is too weak";
}

}  // namespace
