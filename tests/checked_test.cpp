// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The state's arrays and 16-bit sums refuse to go out of range, loudly.
#include <gtest/gtest.h>

#include "game/checked.h"
#include "game/state.h"

namespace {

// Death tests need a child process, which not every platform has (WebAssembly has none).
#if GTEST_HAS_DEATH_TEST
// An index outside the declared bounds stops the program instead of touching other memory.
TEST(CheckedDeathTest, IndexOutsideTheBoundsStops) {
  game::GameState s;
  EXPECT_EQ(s.board(9, 4), 0);  // the last declared slot is still inside
  EXPECT_DEATH((void)s.board(10, 0), "grid column out of bounds");
  EXPECT_DEATH((void)s.board(0, -1), "grid row out of bounds");
  EXPECT_DEATH((void)s.hn(7), "array index out of bounds");
  EXPECT_DEATH((void)s.pdx(17, 0), "grid column out of bounds");
}

// A 16-bit sum, difference or product that would leave -32768..32767 stops the program.
TEST(CheckedDeathTest, SixteenBitOverflowStops) {
  EXPECT_EQ(game::add(32766, 1), 32767);
  EXPECT_EQ(game::sub(-32767, 1), -32768);
  EXPECT_DEATH((void)game::add(32767, 1), "16-bit overflow");
  EXPECT_DEATH((void)game::sub(-32768, 1), "16-bit overflow");
  EXPECT_DEATH((void)game::mul(350, 100), "16-bit overflow");
}
#endif

}  // namespace
