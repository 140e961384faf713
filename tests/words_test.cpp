// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// What a screen reader says about the frame and the catalogue, and the board facts it is built
// from: which board covers a cell, the colour it is drawn in, where each pattern stands.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "game/catalogue.h"
#include "game/rules.h"
#include "game/words.h"
#include "input/mouse.h"
#include "support/game_fixture.h"
#include "support/random_numbers.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

class Words : public support::GameFixture {
 protected:
  // Rows 1..3 of the frame, columns 1..8, as a screen reader reads them.
  Rows frame(bool cursorShown) const {
    Rows rows;
    for (int row = 1; row <= 3; ++row) {
      rows.emplace_back();
      for (int col = 1; col <= 8; ++col) {
        rows.back().push_back(game::cellWords(state(), col, row, cursorShown));
      }
    }
    return rows;
  }
};

// A fresh frame is free everywhere, and the cell under the blinking bar, (1, 1), says so; with
// the bar not blinking no cell mentions the cursor.
TEST_F(Words, AFreshFrameIsFreeWithTheCursorOnTheFirstCell) {
  const std::vector<std::string> free(8, "空き");
  Rows expected{free, free, free};
  EXPECT_EQ(frame(false), expected);
  expected[0][0] = "空き、カーソル";
  EXPECT_EQ(frame(true), expected);
}

// Each covered cell names its board by number and by the colour it is drawn in: the first
// board of a colour dark (紺, 緑, 青緑), the second light (水色, 赤, 赤紫). After the sixth
// board the cursor stays on its anchor, which is taken.
TEST_F(Words, CoveredCellsNameTheirBoardAndItsDrawnColour) {
  play({4, 10, 14});
  const Rows afterThree{
      {"4番 紺", "4番 紺", "4番 紺", "14番 青緑", "14番 青緑", "空き", "空き", "空き"},
      {"4番 紺", "10番 緑", "14番 青緑", "14番 青緑", "空き", "空き", "空き", "空き"},
      {"10番 緑", "10番 緑", "10番 緑", "空き、カーソル", "空き", "空き", "空き", "空き"},
  };
  EXPECT_EQ(frame(true), afterThree);

  play({10, 6, 16});
  const Rows full{
      {"4番 紺", "4番 紺", "4番 紺", "14番 青緑", "14番 青緑", "6番 水色", "6番 水色", "6番 水色"},
      {"4番 紺", "10番 緑", "14番 青緑", "14番 青緑", "10番 赤", "16番 赤紫、カーソル", "16番 赤紫",
       "6番 水色"},
      {"10番 緑", "10番 緑", "10番 緑", "10番 赤", "10番 赤", "10番 赤", "16番 赤紫", "16番 赤紫"},
  };
  EXPECT_EQ(frame(true), full);
}

// A board's colour follows the boards on the frame, not its history: the second board of a
// colour is light again when it comes back, and with the first taken off too, the next board of
// that colour is dark.
TEST_F(Words, ColourFollowsTheBoardsOnTheFrame) {
  play({4, 2});
  EXPECT_EQ(game::cellWords(state(), 1, 3, false), "2番 水色");
  play({0, 2});
  EXPECT_EQ(game::cellWords(state(), 1, 3, false), "2番 水色");
  play({0, 0, 6});
  EXPECT_EQ(game::cellWords(state(), 1, 1, false), "6番 紺");
}

// Through long random games, every covered cell is found in the board that covers it, and each
// board's colour is the one it was drawn in when it was put down.
TEST_F(Words, BoardsAndColoursAgreeWithTheMoves) {
  std::mt19937 random(16);
  std::vector<int> drawnIn(6, 0);
  for (int move = 0; move < 3000; ++move) {
    const std::int16_t placed = state().placed;
    game.繰り返し(support::randomNumber(random));
    if (state().placed == placed + 1)
      drawnIn[placed] = state().pcol(state().hn(placed)) + state().shade;
    for (std::int16_t i = 0; i < state().placed; ++i) {
      ASSERT_EQ(game::boardColour(state(), i), drawnIn[i]) << "move " << move << ", board " << i;
    }
    for (int col = 1; col <= 8; ++col) {
      for (int row = 1; row <= 3; ++row) {
        const auto i = game::boardAt(state(), col, row);
        ASSERT_EQ(i.has_value(), state().board(col, row) != 0) << col << ", " << row;
        if (i) {
          ASSERT_LT(*i, state().placed);
          ASSERT_EQ(state().hn(*i), state().board(col, row)) << col << ", " << row;
        }
      }
    }
  }
}

// A pattern reads as its colour and then its squares by rows from the top, each row by its
// distance from the anchor's row and each square by its distance right of the anchor.
TEST_F(Words, PatternsReadRowByRowFromTheTop) {
  struct Case {
    int n;
    const char* words;
  };
  const Case cases[] = {
      {1, "紺。2行上は右に1列。1行上は右に1列。起点の行は起点、右に1列。"},
      {4, "紺。起点の行は起点、右に1列、右に2列。1行下は起点の列。"},
      {5, "紺。起点の行は起点。1行下は起点の列。2行下は起点の列、右に1列。"},
      {11, "緑。1行上は右に1列。起点の行は起点、右に1列。1行下は右に1列。"},
      {14, "青緑。1行上は右に1列、右に2列。起点の行は起点、右に1列。"},
  };
  for (const Case& c : cases) EXPECT_EQ(game::patternWords(state(), c.n), c.words) << c.n;
  EXPECT_EQ(game::patternName(7), "7番");
}

// No two patterns read alike, so a player who hears one knows which shape it is.
TEST_F(Words, EveryPatternReadsDifferently) {
  std::set<std::string> seen;
  for (int n = 1; n <= 16; ++n)
    EXPECT_TRUE(seen.insert(game::patternWords(state(), n)).second) << n;
}

// The catalogue stands where the anchor points say, and a press on the middle of a pattern's
// anchor cell selects that pattern: a screen reader clicking a pattern there chooses it.
TEST_F(Words, AnchorPointsAreWhereTheBandsSelectEachPattern) {
  const gfx::Geometry& g = state().geo;
  EXPECT_EQ(game::anchorPoint(g, 1), (game::AnchorPoint{2000, 3000}));
  EXPECT_EQ(game::anchorPoint(g, 8), (game::AnchorPoint{8300, 4400}));
  EXPECT_EQ(game::anchorPoint(g, 14), (game::AnchorPoint{4100, 7200}));
  for (std::int16_t n = 1; n <= 16; ++n) {
    const game::AnchorPoint p = game::anchorPoint(g, n);
    const float half = g.mas / 2.0f;
    EXPECT_EQ(input::selectedNumber(g, p.x + half, p.y - half), n) << n;
  }
}

}  // namespace
