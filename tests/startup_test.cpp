// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Start-up: the order of the load handler, the prepared state and the start-up picture.
#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "support/golden.h"
#include "support/invariants.h"

namespace {

struct StartUp : ::testing::Test {
  fakes::RecordingSurface surface;
  fakes::FakeWindow window;
  game::Game game{surface, window};
};

// The window is shown and maximised before anything is drawn; the timer gets 500 ms and is
// switched on only after the whole screen is prepared.
TEST_F(StartUp, LoadShowsMaximisesPreparesThenStartsTheTimer) {
  window.stamp = [this] { return std::to_string(surface.ops().size()); };
  game.Form_Load();
  const std::string drawn = std::to_string(surface.ops().size());
  const std::vector<std::string> expected = {"show @0", "maximise @0",
                                             std::string("timer start 500 @").append(drawn)};
  EXPECT_EQ(window.calls, expected);
  EXPECT_GT(surface.ops().size(), 100u);
  EXPECT_TRUE(window.timerOn);
}

// After start-up: a border of 99 around an empty 8 x 3 interior, two boards of each colour, the
// cursor on (1, 1), nothing placed, and every invariant holds.
TEST_F(StartUp, PreparesTheStartingState) {
  game.Form_Load();
  const game::GameState& s = game.state();
  for (int row = 0; row <= 4; ++row) {
    EXPECT_EQ(s.board(0, row), 99);
    EXPECT_EQ(s.board(9, row), 99);
  }
  for (int col = 0; col <= 9; ++col) {
    EXPECT_EQ(s.board(col, 0), 99);
    EXPECT_EQ(s.board(col, 4), 99);
  }
  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 3; ++row) EXPECT_EQ(s.board(col, row), 0);
  EXPECT_EQ(s.rest(0), 0);
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(s.rest(c), 2);
  EXPECT_EQ(s.geo.xp, 1);
  EXPECT_EQ(s.geo.yp, 1);
  EXPECT_EQ(s.placed, 0);
  EXPECT_EQ(game.cursor().blink(), 0);
  EXPECT_EQ(support::checkInvariants(s), "");
}

using Prepared = support::PreparedFixture;

// The catalogue comes first, then the white frame border, the black field over it, and last the
// first prompt at 12 points over an empty second line, leaving the size at 11.
TEST_F(Prepared, DrawsTheFrameAfterTheCatalogueAndThePromptLast) {
  const std::vector<std::string> all = described();
  const auto border = std::find(all.begin(), all.end(), "fill 3694 494 6606 1656 c15");
  ASSERT_NE(border, all.end());
  EXPECT_EQ(*(border - 1), "fill 8300 6830 8622 6850 c15");  // pattern 16's marker bar
  EXPECT_EQ(*(border + 1), "fill 3750 550 6550 1600 c0");
  const std::vector<std::string> prompt(border + 2, all.end());
  EXPECT_EQ(prompt, (std::vector<std::string>{"font 12", "pixel 7000 500 c15",
                                              "fill 7000 500 15000 2000 c0", "pixel 7000 500 c15",
                                              "text 7000 500 \"置き方の番号は\"",
                                              "pixel 7000 788 c15", "font 11"}));
  EXPECT_EQ(surface.fontSize(), 11);
}

// The whole start-up picture, operation by operation, against its golden file.
TEST_F(Prepared, PictureMatchesTheGoldenFile) {
  EXPECT_EQ(support::matchesGolden("startup.txt", surface.dump()), "");
}

}  // namespace
