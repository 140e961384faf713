// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Parsing the pattern texts and drawing the catalogue.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/catalogue.h"
#include "support/game_fixture.h"

namespace {

// A field is two characters: leading blanks skipped, a minus sign, digits up to the first other.
TEST(FieldValue, ReadsTwoCharacterFields) {
  struct Case {
    const char* text;
    int position;
    int value;
  };
  const Case cases[] = {
      {" 1 0", 1, 1}, {" 1 0", 3, 0}, {"-1-2", 1, -1}, {"-1-2", 3, -2},
      {"  ", 1, 0},   {"7x", 1, 7},   {"12", 1, 12},   {" -", 1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(game::fieldValue(c.text, c.position), c.value)
        << '"' << c.text << "\" at " << c.position;
  }
}

// Death tests need a child process, which not every platform has (WebAssembly has none).
#if GTEST_HAS_DEATH_TEST
// A field must lie within its text: reading past the end is a programming error and stops.
TEST(FieldValueDeathTest, FieldOutsideTheTextStops) {
  EXPECT_EQ(game::fieldValue("-2", 1), -2);  // the last whole field is still inside
  EXPECT_DEATH((void)game::fieldValue("-2", 2), "pattern field outside its text");
  EXPECT_DEATH((void)game::fieldValue(" 1 0", 5), "pattern field outside its text");
  EXPECT_DEATH((void)game::fieldValue(" 1 0", 0), "pattern field outside its text");
}
#endif

// The cell order of every pattern keeps the anchor first in column order, and puts a guard cell
// before any offset of 2, so the cell test meets the border before it can leave the grid.
TEST(Catalogue, EveryPatternKeepsItsAnchorFirstAndItsGuardsBeforeTheEdges) {
  for (std::string_view text : game::kPatternTexts) {
    ASSERT_EQ(text.size(), 18u);
    int dx[4], dy[4];
    for (int k = 0; k < 4; ++k) {
      dx[k] = game::fieldValue(text, 4 * k + 3);
      dy[k] = game::fieldValue(text, 4 * k + 5);
    }
    EXPECT_EQ(dx[0], 0) << text;
    EXPECT_EQ(dy[0], 0) << text;
    for (int k = 1; k < 4; ++k) {
      EXPECT_TRUE(dx[k] > 0 || (dx[k] == 0 && dy[k] > 0)) << text;
      const auto guardBefore = [&](auto isGuard) {
        for (int j = 0; j < k; ++j)
          if (isGuard(dx[j], dy[j])) return true;
        return false;
      };
      if (dx[k] == 2) {
        EXPECT_TRUE(guardBefore([](int x, int y) { return x == 1 && y >= -1 && y <= 1; })) << text;
      }
      if (dy[k] == 2) {
        EXPECT_TRUE(guardBefore([](int x, int y) { return y == 1 && x <= 1; })) << text;
      }
      if (dy[k] == -2) {
        EXPECT_TRUE(guardBefore([](int x, int y) { return y == -1 && x <= 1; })) << text;
      }
    }
  }
}

using CatalogueAfterStartUp = support::PreparedFixture;

// pcol is 1 for patterns 1..8, 2 for 9..12 and 3 for 13..16; unused slots stay 0.
TEST_F(CatalogueAfterStartUp, ColoursFollowTheShapes) {
  for (int n = 1; n <= 16; ++n) EXPECT_EQ(state().pcol(n), n <= 8 ? 1 : n <= 12 ? 2 : 3) << n;
  EXPECT_EQ(state().pcol(0), 0);
  EXPECT_EQ(state().pcol(17), 0);
  EXPECT_EQ(state().ptxt(0), "");
  EXPECT_EQ(state().ptxt(17), "");
  for (int k = 0; k <= 4; ++k) EXPECT_EQ(state().pdx(0, k), 0);
  for (int n = 0; n <= 16; ++n) EXPECT_EQ(state().pdy(n, 4), 0);
}

// Offsets come from the texts: pattern 1 climbs, pattern 14 steps up.
TEST_F(CatalogueAfterStartUp, OffsetsAreParsedFromTheTexts) {
  const int dx1[] = {0, 1, 1, 1}, dy1[] = {0, 0, -1, -2};
  const int dx14[] = {0, 1, 1, 2}, dy14[] = {0, 0, -1, -1};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(state().pdx(1, k), dx1[k]);
    EXPECT_EQ(state().pdy(1, k), dy1[k]);
    EXPECT_EQ(state().pdx(14, k), dx14[k]);
    EXPECT_EQ(state().pdy(14, k), dy14[k]);
  }
}

// Pattern 1 is drawn first: the pen is set on the anchor before each of its four cells, then the
// number goes one cell left of and above the anchor, then the marker bar above the anchor cell.
TEST_F(CatalogueAfterStartUp, PatternOneIsDrawnCellByCellFromItsAnchor) {
  const std::vector<std::string> expected = {
      "pixel 2000 3000 c15",          "fill 2000 3000 2350 2650 c1",  //
      "pixel 2000 3000 c15",          "fill 2350 3000 2700 2650 c1",  //
      "pixel 2000 3000 c15",          "fill 2350 2650 2700 2300 c1",  //
      "pixel 2000 3000 c15",          "fill 2350 2300 2700 1950 c1",  //
      "pixel 1650 2650 c15",          "text 1650 2650 \" 1 \"",       //
      "fill 2000 2630 2322 2650 c15",
  };
  const auto all = described();
  ASSERT_GE(all.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + 11), expected);
}

// The catalogue's depth below its anchors is the patterns' own: the deepest cell of any pattern
// lies kCellsBelowAnchor cells below its anchor cell, and none lies deeper.
TEST_F(CatalogueAfterStartUp, NoCellLiesDeeperBelowItsAnchorThanTheCatalogueAllows) {
  int deepest = 0;
  for (int n = 1; n <= 16; ++n)
    for (int k = 0; k < 4; ++k) deepest = std::max<int>(deepest, state().pdy(n, k));
  EXPECT_EQ(deepest, game::kCellsBelowAnchor);
}

// Pattern 16, the last, stands at (8300, 7200) with its number from (7950, 6850).
TEST_F(CatalogueAfterStartUp, PatternSixteenStandsAtTheLastAnchor) {
  const auto all = described();
  const auto number = std::find(all.begin(), all.end(), "text 7950 6850 \" 16 \"");
  ASSERT_NE(number, all.end());
  EXPECT_EQ(*(number - 1), "pixel 7950 6850 c15");
  EXPECT_EQ(*(number - 2), "fill 9000 7550 9350 7200 c3");  // its last cell, (2, 1)
  EXPECT_EQ(*(number - 3), "pixel 8300 7200 c15");
  EXPECT_EQ(*(number + 1), "fill 8300 6830 8622 6850 c15");
  // The numbers are printed at the window's design size: no size was set before them.
  EXPECT_EQ(std::find(all.begin(), number, "font 12"), number);
}

}  // namespace
