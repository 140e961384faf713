// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The pen rules of the five drawing operations, on the recording surface.
#include <gtest/gtest.h>

#include "fakes/recording_surface.h"
#include "gfx/drawing.h"

namespace {

using fakes::DrawOp;
using gfx::Corner;
using gfx::Point;

struct DrawingTest : ::testing::Test {
  fakes::RecordingSurface surface;
  gfx::Drawing d{surface};
};

// The four corner modes of fillBox: P1 relative to the pen, P2 relative to P1; the pen ends at P2.
TEST_F(DrawingTest, FillBoxResolvesCornersAndLeavesThePenAtTheSecond) {
  struct Case {
    Corner first;
    Corner second;
    Point expected1, expected2;
  };
  const Case cases[] = {
      {Corner::Absolute, Corner::Absolute, {10, 20}, {30, 40}},
      {Corner::Relative, Corner::Absolute, {110, 220}, {30, 40}},
      {Corner::Absolute, Corner::Relative, {10, 20}, {40, 60}},
      {Corner::Relative, Corner::Relative, {110, 220}, {140, 260}},
  };
  for (const Case& c : cases) {
    surface.clear();
    d.plotPoint(Corner::Absolute, 100, 200);
    d.fillBox(c.first, 10, 20, c.second, 30, 40, 4);
    const DrawOp& op = surface.ops().back();
    EXPECT_EQ(op.kind, DrawOp::Kind::Fill);
    EXPECT_EQ((Point{op.x1, op.y1}), c.expected1);
    EXPECT_EQ((Point{op.x2, op.y2}), c.expected2);
    EXPECT_EQ(op.colour, 4);
    EXPECT_EQ(d.pen(), c.expected2);
  }
}

// plotPoint sets one pixel in the fore colour (white) and moves the pen there.
TEST_F(DrawingTest, PlotPointSetsAWhitePixelAndMovesThePen) {
  d.plotPoint(Corner::Absolute, 7000, 500);
  d.plotPoint(Corner::Relative, 7000, 0);
  ASSERT_EQ(surface.ops().size(), 2u);
  EXPECT_EQ(fakes::describe(surface.ops()[0]), "pixel 7000 500 c15");
  EXPECT_EQ(fakes::describe(surface.ops()[1]), "pixel 14000 500 c15");
  EXPECT_EQ(d.pen(), (Point{14000, 500}));
}

// An integer prints with a blank (or its minus sign) before and a blank after; the pen then goes
// to x = 0 one line lower, where a relative plotPoint of (7000, 0) lands at x = 7000.
TEST_F(DrawingTest, PrintLineWritesNumbersWithBlanksAndStartsTheNextLine) {
  d.plotPoint(Corner::Absolute, 7000, 500);
  d.printLine(std::int16_t{5});
  EXPECT_EQ(surface.ops().back().text, " 5 ");
  EXPECT_EQ(d.pen(), (Point{0, 500 + 10.5f * 24}));
  d.plotPoint(Corner::Relative, 7000, 0);
  EXPECT_EQ(d.pen(), (Point{7000, 500 + 10.5f * 24}));

  d.printLine(std::int16_t{16});
  EXPECT_EQ(surface.ops().back().text, " 16 ");
  d.printLine(std::int16_t{-3});
  EXPECT_EQ(surface.ops().back().text, "-3 ");
}

// An empty text draws nothing but still moves the pen down one line of the current size.
TEST_F(DrawingTest, EmptyTextMovesDownByTheCurrentLineHeight) {
  d.plotPoint(Corner::Absolute, 7000, 500);
  d.setFontSize(20);
  surface.clear();
  d.printLine("");
  EXPECT_TRUE(surface.ops().empty());
  EXPECT_EQ(d.pen(), (Point{0, 500 + 20 * 24}));
}

}  // namespace
