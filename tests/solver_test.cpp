// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The look ahead behind the hint: which numbers still lead to a complete frame, and the hint's
// text in each kind of position.
#include <gtest/gtest.h>

#include <functional>

#include "game/solver.h"
#include "input/codes.h"
#include "input/game_controls.h"
#include "input/hint.h"
#include "input/keyboard.h"
#include "support/game_fixture.h"

namespace {

using Numbers = std::vector<std::int16_t>;

using Solver = support::GameFixture;

// The state of a fresh game after the numbers are played.
game::GameState positionAfter(const std::vector<int>& played) {
  fakes::FakeWindow window;
  fakes::RecordingSurface surface;
  game::Game g(surface, window);
  g.Form_Load();
  for (int n : played) g.繰り返し(static_cast<std::int16_t>(n));
  return g.state();
}

// From the empty frame exactly 32 sequences of six boards complete it; they start with 4, 5,
// 7, 12 or 16.
TEST_F(Solver, EmptyFrameHas32Completions) {
  EXPECT_EQ(game::completions(state()), 32);
  EXPECT_EQ(game::winningNumbers(state()), (Numbers{4, 5, 7, 12, 16}));
}

// Following the winning numbers from the empty frame, every path played through the game's
// own move handling fills the frame, and there are 32 of them.
TEST(SolverPaths, EveryWinningPathCompletesInPlay) {
  int paths = 0;
  std::function<void(std::vector<int>)> follow = [&](std::vector<int> path) {
    const game::GameState s = positionAfter(path);
    const Numbers next = game::winningNumbers(s);
    if (path.size() == 6) {
      ++paths;
      EXPECT_EQ(s.placed, 6) << "a winning path of six boards did not fill the frame";
      EXPECT_TRUE(next.empty());
      return;
    }
    ASSERT_FALSE(next.empty()) << "a winning number led into a dead end after " << path.size();
    for (std::int16_t n : next) {
      path.push_back(n);
      follow(path);
      path.pop_back();
    }
  };
  follow({});
  EXPECT_EQ(paths, 32);
}

// Positions with known answers, the dead end among them.
TEST(SolverPositions, KnownAnswers) {
  struct Position {
    std::vector<int> played;
    Numbers winning;
    long completions;
  };
  const Position positions[] = {
      {{4}, {10, 14}, 12},
      {{4, 10}, {14, 16}, 8},
      {{4, 10, 14, 10}, {6, 13}, 2},
      {{4, 10, 14, 10, 6}, {16}, 1},
      {{3}, {}, 0},                     // pattern 3 at (1, 1) leaves (1, 2) and (1, 3) unfillable
      {{4, 10, 14, 10, 6, 16}, {}, 1},  // complete: no number goes down
  };
  for (const Position& p : positions) {
    const game::GameState s = positionAfter(p.played);
    EXPECT_EQ(game::winningNumbers(s), p.winning) << "after " << p.played.size();
    EXPECT_EQ(game::completions(s), p.completions) << "after " << p.played.size();
  }
}

// The hint's three texts, as the box shows them.
TEST_F(Solver, HintTextForEachKindOfPosition) {
  EXPECT_EQ(input::hintText(state()), "完成につながる番号: 4, 5, 7, 12, 16");
  play({3});
  EXPECT_EQ(input::hintText(state()),
            "今のままでは完成できません\r板を取り除いて やり直して下さい");
  play({0, 4, 10, 14, 10, 6});
  EXPECT_EQ(input::hintText(state()), "完成につながる番号: 16");
  play({16});
  EXPECT_EQ(input::hintText(state()), "もう完成しています");
}

// F2 shows the hint in a box titled with the game's name and changes nothing else: no drawing,
// no number handed over, the box and the timer as they were.
TEST_F(Solver, F2ShowsTheHintAndChangesNothing) {
  play({4});
  surface.clear();
  window.calls.clear();
  window.text = "1";
  input::GameControls controls(game, window);
  const game::GameState before = state();
  EXPECT_EQ(input::Form_KeyDown(controls, input::kKeyF2, 0), input::After::Continue);
  ASSERT_EQ(window.boxes.size(), 1u);
  EXPECT_EQ(window.boxes[0].title, "ラダミオ");
  EXPECT_EQ(window.boxes[0].text, "完成につながる番号: 10, 14");
  EXPECT_TRUE(surface.ops().empty());
  EXPECT_TRUE(window.calls.empty());
  EXPECT_EQ(window.text, "1");
  EXPECT_EQ(state().placed, before.placed);
  EXPECT_EQ(state().geo.xp, before.geo.xp);
  EXPECT_EQ(state().geo.yp, before.geo.yp);
}

}  // namespace
