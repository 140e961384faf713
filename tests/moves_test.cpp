// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Handling a selected number: put-downs, the three refusals, take-offs and completion.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>

#include "support/case_name.h"
#include "support/game_fixture.h"
#include "support/golden.h"
#include "support/invariants.h"

namespace {

using game::Number;

const std::vector<int>& kSolution = support::kFullGame;

std::vector<int> first(int count) { return {kSolution.begin(), kSolution.begin() + count}; }

struct MoveCase {
  const char* rule;
  std::vector<int> before;
  Number number;
  std::vector<std::string> texts;  // every text the move writes, in order
  int beeps;
  int placed;
  int xp, yp;
  bool timerOn;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.rule; }

class Moves : public support::GameFixture, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(Moves, FollowTheRules) {
  const MoveCase& c = GetParam();
  play(c.before);
  surface.clear();
  const game::GameState before = state();
  game.繰り返し(c.number);
  EXPECT_EQ(texts(), c.texts);
  EXPECT_EQ(window.beeps, c.beeps);
  EXPECT_EQ(state().placed, c.placed);
  EXPECT_EQ(state().geo.xp, c.xp);
  EXPECT_EQ(state().geo.yp, c.yp);
  EXPECT_EQ(window.timerOn, c.timerOn);
  EXPECT_EQ(support::checkInvariants(state()), "");
  if (c.beeps > 0 || c.placed == before.placed) {
    // A refusal, or a take-off on an empty frame, changes nothing but the message area.
    for (int col = 0; col <= 9; ++col)
      for (int row = 0; row <= 4; ++row) EXPECT_EQ(state().board(col, row), before.board(col, row));
    for (int colour = 1; colour <= 3; ++colour)
      EXPECT_EQ(state().rest(colour), before.rest(colour));
  }
}

const std::string kFull1 = "板を取り除いて", kFull2 = "やり直して下さい";
const std::string kStock2 = " 同じ色板は２枚までです";
const std::string kCells2 = "別の番号を選んでください";

// clang-format off
// rule; boards before; the number; texts written; beeps; then placed, cursor and timer after.
INSTANTIATE_TEST_SUITE_P(Table, Moves, ::testing::Values(
    MoveCase{"pattern 1 on a fresh game meets the top border at its third cell",
             {}, std::int16_t{1}, {" 1番号が押されました", " 1番号が押されましたが 置けません", kCells2}, 1, 0, 1, 1, true},
    MoveCase{"pattern 3 on a fresh game fits; the cursor goes to (1, 2)",
             {}, std::int16_t{3}, {" 3番号が押されました"}, 0, 1, 1, 2, true},
    MoveCase{"pattern 7 fills column 1: the advance wraps to column 2 and stops at (2, 2)",
             {}, std::int16_t{7}, {" 7番号が押されました"}, 0, 1, 2, 2, true},
    MoveCase{"a board in the way is refused with a beep",
             first(1), std::int16_t{5}, {" 5番号が押されました", " 5番号が押されましたが 置けません", kCells2}, 1, 1, 1, 3, true},
    MoveCase{"a third board of a colour is refused with the stock message",
             first(5), std::int16_t{3}, {" 3番号が押されました", " 3番号が押されましたが", kStock2}, 1, 5, 6, 2, true},
    MoveCase{"the stock test comes before the cell test",
             first(5), std::int16_t{1}, {" 1番号が押されました", " 1番号が押されましたが", kStock2}, 1, 5, 6, 2, true},
    MoveCase{"the sixth board completes the frame and stops the timer",
             first(5), std::int16_t{16}, {"16番号が押されました", "完成おめでとう"}, 0, 6, 6, 2, false},
    MoveCase{"on a full frame a number is refused without a beep, the timer running again",
             kSolution, std::int16_t{3}, {" 3番号が押されました", kFull1, kFull2}, 0, 6, 6, 2, true},
    MoveCase{"the full-frame test comes before the stock test",
             kSolution, std::int16_t{12}, {"12番号が押されました", kFull1, kFull2}, 0, 6, 6, 2, true},
    MoveCase{"a take-off from the full frame removes the sixth board",
             kSolution, std::int16_t{0}, {"16番を取り除きました"}, 0, 5, 6, 2, true},
    MoveCase{"a take-off names the removed board and puts the cursor on its anchor",
             first(3), std::int16_t{0}, {"14番を取り除きました"}, 0, 2, 3, 2, true},
    MoveCase{"a take-off on an empty frame is silent",
             {}, std::int16_t{0}, {}, 0, 0, 1, 1, true},
    // Which pattern each number selects is the rules' own table; here, what the screen shows of
    // a fraction and of a number that selects none.
    MoveCase{"2.5 rounds to 2, which meets the border",
             {}, 2.5, {" 2番号が押されました", " 2番号が押されましたが 置けません", kCells2}, 1, 0, 1, 1, true},
    MoveCase{"3.5 rounds to 4",
             {}, 3.5, {" 4番号が押されました"}, 0, 1, 1, 3, true},
    MoveCase{"16.5 rounds to 16",
             {}, 16.5, {"16番号が押されました"}, 0, 1, 1, 2, true},
    MoveCase{"17 asks for a take-off",
             first(1), std::int16_t{17}, {" 4番を取り除きました"}, 0, 0, 1, 1, true},
    MoveCase{"not a number asks for a take-off",
             first(1), std::nan(""), {" 4番を取り除きました"}, 0, 0, 1, 1, true}),
    support::NameByRule());
// clang-format on

using Shades = support::GameFixture;
using CellDrawing = support::GameFixture;
using CursorAndMoves = support::GameFixture;
using History = support::GameFixture;

// The colour of each board's cells: the first board of a colour on the frame in entry c, the
// second in c + 10, counting only boards on the frame, whatever came off before.
TEST_F(Shades, SecondBoardOfAColourIsLightEvenAfterTakeOffs) {
  struct Step {
    int number;
    int colour;  // of the four cells drawn, or -1 for a take-off
  };
  const Step steps[] = {{4, 1}, {10, 2}, {14, 3}, {10, 12}, {0, 0}, {10, 12},
                        {0, 0}, {0, 0},  {0, 0},  {10, 2},  {14, 3}};
  for (const Step& s : steps) {
    surface.clear();
    game.繰り返し(static_cast<std::int16_t>(s.number));
    std::vector<int> cellColours;
    for (const auto& op : surface.ops()) {
      const bool cell =
          op.kind == fakes::DrawOp::Kind::Fill && op.x2 - op.x1 == 350 && op.y1 - op.y2 == 350;
      if (cell) cellColours.push_back(op.colour);
    }
    EXPECT_EQ(cellColours, std::vector<int>(4, s.colour)) << "after " << s.number;
  }
}

// A board's four cells are drawn where its pattern lies: pattern 3 at (1, 1) covers (1, 1),
// (2, 1), (2, 2) and (2, 3), each drawn bottom-left first, 350 right and 350 up.
TEST_F(CellDrawing, CellsAreDrawnFromTheirBottomLeftCorners) {
  game.繰り返し(std::int16_t{3});
  std::vector<std::string> cells;
  for (const auto& op : surface.ops())
    if (op.kind == fakes::DrawOp::Kind::Fill && op.colour == 1)
      cells.push_back(fakes::describe(op));
  EXPECT_EQ(cells, (std::vector<std::string>{
                       "fill 3750 900 4100 550 c1", "fill 4100 900 4450 550 c1",
                       "fill 4100 1250 4450 900 c1", "fill 4100 1600 4450 1250 c1"}));
  EXPECT_EQ(state().board(1, 1), 3);
  EXPECT_EQ(state().board(2, 3), 3);
  EXPECT_EQ(state().rest(1), 1);
}

// A put-down erases the cursor bar before it paints the board's first cell; a refusal leaves the
// bar alone.
TEST_F(CursorAndMoves, PutDownErasesTheBarFirstAndRefusalsDoNot) {
  const auto barErase = [](const fakes::DrawOp& op) {
    return op.kind == fakes::DrawOp::Kind::Fill && op.colour == 0 && op.x2 - op.x1 == 322;
  };
  const auto boardCell = [](const fakes::DrawOp& op) {
    return op.kind == fakes::DrawOp::Kind::Fill && op.x2 - op.x1 == 350 && op.y1 - op.y2 == 350;
  };
  game.繰り返し(std::int16_t{1});  // refused
  EXPECT_TRUE(std::none_of(surface.ops().begin(), surface.ops().end(), barErase));
  surface.clear();
  game.繰り返し(std::int16_t{3});
  const auto& ops = surface.ops();
  const auto erase = std::find_if(ops.begin(), ops.end(), barErase);
  const auto cell = std::find_if(ops.begin(), ops.end(), boardCell);
  ASSERT_NE(erase, ops.end()) << "the bar was not erased";
  ASSERT_NE(cell, ops.end()) << "no cell was drawn";
  EXPECT_LT(erase - ops.begin(), cell - ops.begin()) << "the bar was erased after the first cell";
}

// After a board is taken off, its history slot keeps its values until the next board overwrites it.
TEST_F(History, TakeOffLeavesTheSlotUntilOverwritten) {
  game.繰り返し(std::int16_t{4});
  game.繰り返し(std::int16_t{0});
  EXPECT_EQ(state().hn(0), 4);
  EXPECT_EQ(state().hx(0), 1);
  EXPECT_EQ(state().hy(0), 1);
  game.繰り返し(std::int16_t{7});
  EXPECT_EQ(state().hn(0), 7);
}

using ShortGame = support::GameFixture;

// A short game, every operation it draws: the bar blinks on the first cell, pattern 4 goes down,
// 5 is refused for a taken cell, the bar blinks white, 4 comes off (bar erased first, message
// before the cells are blanked), five boards go down, 3 is refused for want of stock, 16
// completes the frame, and 12 is refused on the full frame.
TEST_F(ShortGame, DrawingMatchesTheGoldenFile) {
  std::string drawn;
  const auto step = [&](const std::string& what, const std::function<void()>& act) {
    surface.clear();
    act();
    drawn += "# " + what + "\n" + surface.dump();
  };
  const auto tick = [&] { step("tick", [&] { game.cursor().Timer1_Timer(); }); };
  const auto select = [&](int n) {
    step("select " + std::to_string(n), [&] { game.繰り返し(static_cast<std::int16_t>(n)); });
  };
  tick();
  select(4);
  select(5);
  tick();
  tick();
  select(0);
  for (int n : {4, 10, 14, 10, 6, 3, 16, 12}) select(n);
  EXPECT_EQ(support::matchesGolden("short_game.txt", drawn), "");
}

}  // namespace
