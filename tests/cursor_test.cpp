// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The cursor bar: its blink sequence, its fractional geometry, and erasing it.
#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace {

using Cursor = support::GameFixture;

// The first tick finds blink unset and draws white; then black, white, ... each tick refreshing.
// The bar for (1, 1) runs from (3759 1/3, 559 1/3), 322 wide and 28 high.
TEST_F(Cursor, TicksAlternateWhiteAndBlackAndRefresh) {
  const float x = 3750 + 28.0f / 3.0f, y = 550 + 28.0f / 3.0f;
  for (int colour : {15, 0, 15, 0}) {
    surface.clear();
    game.cursor().Timer1_Timer();
    ASSERT_EQ(surface.ops().size(), 2u);
    const fakes::DrawOp& bar = surface.ops()[0];
    EXPECT_EQ(bar.colour, colour);
    EXPECT_FLOAT_EQ(bar.x1, x);
    EXPECT_FLOAT_EQ(bar.y1, y);
    EXPECT_FLOAT_EQ(bar.x2, x + 322);
    EXPECT_FLOAT_EQ(bar.y2, y + 28);
    EXPECT_EQ(surface.ops()[1].kind, fakes::DrawOp::Kind::Flush);
    EXPECT_EQ(game.cursor().blink(), colour);
  }
}

// Erasing draws the same bar in black without a refresh and leaves the blink sequence alone:
// the tick after an erase draws the colour that follows the last tick's.
TEST_F(Cursor, EraseDrawsBlackWithoutRefreshAndKeepsTheSequence) {
  game.cursor().Timer1_Timer();  // white
  surface.clear();
  game.cursor().カーソル消去();
  ASSERT_EQ(surface.ops().size(), 1u);
  EXPECT_EQ(surface.ops()[0].colour, 0);
  EXPECT_FLOAT_EQ(surface.ops()[0].x1, 3750 + 28.0f / 3.0f);
  EXPECT_EQ(game.cursor().blink(), 15);
  game.cursor().Timer1_Timer();
  EXPECT_EQ(game.cursor().blink(), 0);
}

// The bar follows the cursor: each put-down erases it at the cell the cursor stood on, set in by
// 9 1/3 twips from that cell's top-left corner, all the way to the completing board at (6, 2).
TEST_F(Cursor, BarFollowsTheCursorCell) {
  for (int n : support::kFullGame) {
    const int xp = state().geo.xp, yp = state().geo.yp;
    surface.clear();
    game.繰り返し(static_cast<std::int16_t>(n));
    std::vector<fakes::DrawOp> bars;
    for (const auto& op : surface.ops())
      if (op.kind == fakes::DrawOp::Kind::Fill && op.x2 - op.x1 == 322) bars.push_back(op);
    ASSERT_EQ(bars.size(), 1u) << "pattern " << n;
    EXPECT_FLOAT_EQ(bars[0].x1, 3409 + 1.0f / 3 + 350.0f * xp);
    EXPECT_FLOAT_EQ(bars[0].y1, 209 + 1.0f / 3 + 350.0f * yp);
  }
  EXPECT_FALSE(window.timerOn);  // after completion no tick comes until the next number
  game.繰り返し(std::int16_t{0});
  EXPECT_TRUE(window.timerOn);
}

}  // namespace
