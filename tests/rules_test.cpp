// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The rules as pure functions of the state: which pattern a number selects, whether it fits,
// and what putting a board down and taking it off change.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <vector>

#include "fakes/recording_surface.h"
#include "game/rules.h"
#include "game/startup.h"
#include "support/case_name.h"
#include "support/full_game.h"

namespace {

using game::Verdict;

struct Cell {
  int col, row;
};

// The state after start-up and then the moves: each number put down at the cursor with place,
// 0 taking the last board off with lift.
game::GameState after(const std::vector<int>& moves) {
  fakes::RecordingSurface surface;
  gfx::Drawing drawing(surface);
  feedback::MessageArea messages(drawing);
  game::GameState s;
  game::準備(s, drawing, messages);
  for (int n : moves) {
    if (n == 0) {
      game::lift(s);
    } else {
      game::place(s, static_cast<std::int16_t>(n));
    }
  }
  return s;
}

std::vector<int> first(int count) {
  return {support::kFullGame.begin(), support::kFullGame.begin() + count};
}

bool among(const std::vector<Cell>& cells, int col, int row) {
  for (const Cell& c : cells)
    if (c.col == col && c.row == row) return true;
  return false;
}

// --- patternNumber ---

struct NumberCase {
  const char* rule;
  game::Number number;
  std::optional<std::int16_t> pattern;  // nothing for a take-off request
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.rule; }

class PatternNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(PatternNumber, SelectsAPatternOrATakeOff) {
  EXPECT_EQ(game::patternNumber(GetParam().number), GetParam().pattern);
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, PatternNumber, ::testing::Values(
    NumberCase{"1 selects pattern 1", std::int16_t{1}, 1},
    NumberCase{"16 selects pattern 16", std::int16_t{16}, 16},
    NumberCase{"0 asks for a take-off", std::int16_t{0}, std::nullopt},
    NumberCase{"17 asks for a take-off", std::int16_t{17}, std::nullopt},
    NumberCase{"-3 asks for a take-off", std::int16_t{-3}, std::nullopt},
    NumberCase{"the largest 16-bit integer asks for a take-off", std::int16_t{32767}, std::nullopt},
    NumberCase{"the smallest 16-bit integer asks for a take-off", std::int16_t{-32768}, std::nullopt},
    NumberCase{"7.0 as a double selects 7", 7.0, 7},
    NumberCase{"2.5 goes to the even neighbour 2", 2.5, 2},
    NumberCase{"3.5 goes to the even neighbour 4", 3.5, 4},
    NumberCase{"16.5 goes to 16", 16.5, 16},
    NumberCase{"16.6 goes to 17, a take-off", 16.6, std::nullopt},
    NumberCase{"0.5 goes to 0, a take-off", 0.5, std::nullopt},
    NumberCase{"0.51 goes to 1", 0.51, 1},
    NumberCase{"a number too large for 16 bits asks for a take-off", 40000.0, std::nullopt},
    NumberCase{"a large negative number asks for a take-off", -32769.0, std::nullopt},
    NumberCase{"an infinity asks for a take-off", kInfinity, std::nullopt},
    NumberCase{"minus infinity asks for a take-off", -kInfinity, std::nullopt},
    NumberCase{"not a number asks for a take-off", std::nan(""), std::nullopt}),
    support::NameByRule());
// clang-format on

// --- judge ---

struct JudgeCase {
  const char* rule;
  std::vector<int> before;
  std::int16_t n;
  Verdict verdict;
};

void PrintTo(const JudgeCase& c, std::ostream* os) { *os << c.rule; }

class Judge : public ::testing::TestWithParam<JudgeCase> {};

// Judging reads the state and changes nothing.
TEST_P(Judge, DecidesInTheRulesOrder) {
  const game::GameState s = after(GetParam().before);
  EXPECT_EQ(game::judge(s, GetParam().n), GetParam().verdict);
}

// clang-format off
// The full game's cursors: (1, 1), (1, 3), (3, 2), (4, 3), (6, 1), (6, 2).
INSTANTIATE_TEST_SUITE_P(Table, Judge, ::testing::Values(
    JudgeCase{"a fresh frame takes pattern 3", {}, 3, Verdict::Accept},
    JudgeCase{"pattern 1 on a fresh frame meets the top border", {}, 1, Verdict::Blocked},
    JudgeCase{"pattern 5 on row 3 meets the bottom border before its cells leave the grid",
              first(1), 5, Verdict::Blocked},
    JudgeCase{"pattern 1 at (1, 3) meets the board on (2, 1)", first(1), 1, Verdict::Blocked},
    JudgeCase{"pattern 10 at (1, 3) fits around the first board", first(1), 10, Verdict::Accept},
    JudgeCase{"a third board of a colour is out of stock", first(5), 3, Verdict::NoStock},
    JudgeCase{"the stock test comes before the cell test", first(5), 1, Verdict::NoStock},
    JudgeCase{"the full-frame test comes before the stock test", support::kFullGame, 12,
              Verdict::FrameFull},
    JudgeCase{"a board taken off is back in stock", {4, 10, 14, 10, 6, 0}, 6, Verdict::Accept}),
    support::NameByRule());
// clang-format on

// --- place ---

struct PlaceCase {
  const char* rule;
  std::vector<int> before;
  std::int16_t n;
  Cell anchor;              // where the cursor stood: the board's anchor
  std::vector<Cell> cells;  // the four cells the board covers
  std::int16_t shade;
  std::array<int, 3> rest;  // boards of colour 1..3 left after it
  Cell cursor;              // after it
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.rule; }

class Place : public ::testing::TestWithParam<PlaceCase> {};

// The board goes into the next history slot and onto its four cells, and nowhere else.
TEST_P(Place, PutsTheBoardDownAndMovesTheCursor) {
  const PlaceCase& c = GetParam();
  game::GameState s = after(c.before);
  const game::GameState before = s;
  game::place(s, c.n);
  const int slot = before.placed;
  EXPECT_EQ(s.placed, slot + 1);
  EXPECT_EQ(s.hx(slot), c.anchor.col);
  EXPECT_EQ(s.hy(slot), c.anchor.row);
  EXPECT_EQ(s.hn(slot), c.n);
  EXPECT_EQ(s.shade, c.shade);
  for (int colour = 1; colour <= 3; ++colour)
    EXPECT_EQ(s.rest(colour), c.rest[colour - 1]) << "colour " << colour;
  EXPECT_EQ(s.geo.xp, c.cursor.col);
  EXPECT_EQ(s.geo.yp, c.cursor.row);
  for (int col = 0; col <= 9; ++col) {
    for (int row = 0; row <= 4; ++row) {
      const int expected = among(c.cells, col, row) ? c.n : before.board(col, row);
      EXPECT_EQ(s.board(col, row), expected) << "(" << col << ", " << row << ")";
    }
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, Place, ::testing::Values(
    PlaceCase{"pattern 3 on a fresh frame is dark and the cursor steps down to (1, 2)",
              {}, 3, {1, 1}, {{1, 1}, {2, 1}, {2, 2}, {2, 3}}, 0, {1, 2, 2}, {1, 2}},
    PlaceCase{"pattern 7 fills column 1: the cursor wraps to column 2 and stops at (2, 2)",
              {}, 7, {1, 1}, {{1, 1}, {1, 2}, {1, 3}, {2, 1}}, 0, {1, 2, 2}, {2, 2}},
    PlaceCase{"the second board of a colour on the frame is light",
              first(4), 6, {6, 1}, {{6, 1}, {7, 1}, {8, 1}, {8, 2}}, 10, {0, 0, 1}, {6, 2}},
    PlaceCase{"the sixth board leaves the cursor on its own anchor",
              first(5), 16, {6, 2}, {{6, 2}, {7, 2}, {7, 3}, {8, 3}}, 10, {0, 0, 0}, {6, 2}},
    PlaceCase{"a board put down again after a take-off is dark again",
              {4, 0}, 4, {1, 1}, {{1, 1}, {1, 2}, {2, 1}, {3, 1}}, 0, {1, 2, 2}, {1, 3}}),
    support::NameByRule());
// clang-format on

// --- lift ---

struct LiftCase {
  const char* rule;
  std::vector<int> before;
  Cell anchor;              // of the board taken off, where the cursor goes
  std::vector<Cell> cells;  // the cells it frees
  std::int16_t n;           // its pattern, still in its history slot
  std::array<int, 3> rest;  // boards of colour 1..3 left after it
};

void PrintTo(const LiftCase& c, std::ostream* os) { *os << c.rule; }

class Lift : public ::testing::TestWithParam<LiftCase> {};

// The last board comes off its four cells and back into stock; its history slot keeps it.
TEST_P(Lift, TakesTheLastBoardOff) {
  const LiftCase& c = GetParam();
  game::GameState s = after(c.before);
  const game::GameState before = s;
  game::lift(s);
  const int slot = before.placed - 1;
  EXPECT_EQ(s.placed, slot);
  EXPECT_EQ(s.geo.xp, c.anchor.col);
  EXPECT_EQ(s.geo.yp, c.anchor.row);
  EXPECT_EQ(s.hx(slot), c.anchor.col);
  EXPECT_EQ(s.hy(slot), c.anchor.row);
  EXPECT_EQ(s.hn(slot), c.n);
  for (int colour = 1; colour <= 3; ++colour)
    EXPECT_EQ(s.rest(colour), c.rest[colour - 1]) << "colour " << colour;
  for (int col = 0; col <= 9; ++col) {
    for (int row = 0; row <= 4; ++row) {
      const int expected = among(c.cells, col, row) ? 0 : before.board(col, row);
      EXPECT_EQ(s.board(col, row), expected) << "(" << col << ", " << row << ")";
    }
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, Lift, ::testing::Values(
    LiftCase{"the only board comes off and the cursor goes back to (1, 1)",
             first(1), {1, 1}, {{1, 1}, {1, 2}, {2, 1}, {3, 1}}, 4, {2, 2, 2}},
    LiftCase{"the third board comes off and the first two stay",
             first(3), {3, 2}, {{3, 2}, {4, 2}, {4, 1}, {5, 1}}, 14, {1, 1, 2}},
    LiftCase{"the sixth board comes off the full frame",
             support::kFullGame, {6, 2}, {{6, 2}, {7, 2}, {7, 3}, {8, 3}}, 16, {0, 0, 1}}),
    support::NameByRule());
// clang-format on

// Death tests need a child process, which not every platform has (WebAssembly has none).
#if GTEST_HAS_DEATH_TEST
// The moves never lift from an empty frame; doing so is a programming error and stops.
TEST(LiftDeathTest, AnEmptyFrameStops) {
  game::GameState s = after({});
  EXPECT_DEATH(game::lift(s), "a take-off with no board on the frame");
}
#endif

// Number labels: a blank before 1..9, none before 10..16.
TEST(NumberLabel, IsTwoCharactersWide) {
  EXPECT_EQ(game::numberLabel(7), " 7");
  EXPECT_EQ(game::numberLabel(12), "12");
  EXPECT_EQ(game::numberLabel(16), "16");
}

}  // namespace
