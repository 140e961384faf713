// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The ink tiles: a black box is filled where ink may be, and only there.
#include "gfx/ink_tiles.h"

#include <gtest/gtest.h>

#include <random>
#include <tuple>
#include <vector>

namespace {

using gfx::InkTiles;
using gfx::PixelBox;

auto asTuple(const PixelBox& b) { return std::make_tuple(b.left, b.top, b.right, b.bottom); }

std::vector<std::tuple<int, int, int, int>> cleared(InkTiles& ink, const PixelBox& box) {
  std::vector<std::tuple<int, int, int, int>> parts;
  ink.clear(box, [&](const PixelBox& part) { parts.push_back(asTuple(part)); });
  return parts;
}

// A canvas nothing has been drawn on needs no black box filled.
TEST(InkTiles, ABlackBoxOnACleanCanvasFillsNothing) {
  InkTiles ink(1001, 621);
  EXPECT_TRUE(cleared(ink, {466, 33, 1000, 133}).empty());
}

// The message area cleared after one message: only the tiles the message inked, cut to the area,
// in one run per row of tiles; afterwards the tiles the area covers whole are clean.
TEST(InkTiles, ClearingFillsTheInkedRunsCutToTheBox) {
  InkTiles ink(1001, 621);
  ink.mark({470, 40, 500, 50});  // tiles 29..31 in columns, 2..3 in rows
  EXPECT_EQ(cleared(ink, {466, 33, 1000, 133}),
            (std::vector<std::tuple<int, int, int, int>>{{466, 33, 511, 47}, {466, 48, 511, 63}}));
  // The area starts inside row 2 of tiles (32..47) and column 29 (464..479): those tiles stay
  // inked, the others of row 3 are clean.
  EXPECT_EQ(cleared(ink, {466, 33, 1000, 133}),
            (std::vector<std::tuple<int, int, int, int>>{{466, 33, 511, 47}, {466, 48, 479, 63}}));
}

// A box that covers a tile only in part leaves it inked: the rest of the tile may hold ink.
TEST(InkTiles, APartlyCoveredTileStaysInked) {
  InkTiles ink(64, 64);
  ink.mark({0, 0, 15, 15});
  EXPECT_EQ(cleared(ink, {0, 0, 7, 15}).size(), 1u);
  EXPECT_EQ(cleared(ink, {8, 0, 15, 15}).size(), 1u);
  EXPECT_EQ(cleared(ink, {0, 0, 15, 15}).size(), 1u);
  EXPECT_TRUE(cleared(ink, {0, 0, 15, 15}).empty());
}

// Clean tiles between inked ones split a row into separate runs.
TEST(InkTiles, CleanTilesSplitARow) {
  InkTiles ink(128, 16);
  ink.mark({0, 0, 0, 0});
  ink.mark({40, 5, 40, 5});
  ink.mark({127, 15, 127, 15});
  EXPECT_EQ(cleared(ink, {0, 0, 127, 15}),
            (std::vector<std::tuple<int, int, int, int>>{
                {0, 0, 15, 15}, {32, 0, 47, 15}, {112, 0, 127, 15}}));
  EXPECT_TRUE(cleared(ink, {0, 0, 127, 15}).empty());
}

// A canvas whose size is not a whole number of tiles: its last tiles are partial and still
// tracked.
TEST(InkTiles, TheCanvasEdgeIsTracked) {
  InkTiles ink(1001, 621);
  ink.mark({1000, 620, 1000, 620});
  EXPECT_EQ(cleared(ink, {990, 610, 1000, 620}),
            (std::vector<std::tuple<int, int, int, int>>{{992, 610, 1000, 620}}));
}

// Growing keeps the ink where it was, however the width and the height change, and the new tiles
// are clean.
TEST(InkTiles, GrowingKeepsTheInk) {
  InkTiles ink(40, 40);
  ink.mark({20, 20, 20, 20});
  ink.grow(400, 20);  // wider, and a smaller height that takes nothing away
  ink.grow(400, 300);
  EXPECT_FALSE(ink.clean({16, 16, 31, 31}));
  EXPECT_TRUE(ink.clean({0, 0, 15, 299}));
  EXPECT_TRUE(ink.clean({32, 0, 399, 299}));
  EXPECT_TRUE(ink.clean({0, 32, 399, 299}));
  ink.mark({399, 299, 399, 299});
  EXPECT_EQ(cleared(ink, {0, 0, 399, 299}),
            (std::vector<std::tuple<int, int, int, int>>{{16, 16, 31, 31}, {384, 288, 399, 299}}));
}

// A box is clean until ink is marked in one of its tiles, and again once a black box covers
// those tiles whole.
TEST(InkTiles, CleanUntilMarkedAndClearedAgain) {
  InkTiles ink(64, 64);
  EXPECT_TRUE(ink.clean({0, 0, 63, 63}));
  ink.mark({33, 33, 34, 34});
  EXPECT_FALSE(ink.clean({0, 0, 63, 63}));
  EXPECT_FALSE(ink.clean({47, 47, 50, 50}));  // the same tile, though not the marked pixels
  EXPECT_TRUE(ink.clean({0, 0, 31, 63}));
  cleared(ink, {32, 32, 47, 47});
  EXPECT_TRUE(ink.clean({0, 0, 63, 63}));
}

// Whatever is marked and cleared, in any order, the parts a black box fills hold every pixel of
// the box that is not black yet, and lie inside the box: filling them gives the picture that
// filling the whole box would.
TEST(InkTiles, ClearingReachesEveryInkedPixelOfTheBox) {
  constexpr int kWidth = 150, kHeight = 90;
  InkTiles ink(kWidth, kHeight);
  std::vector<bool> inked(kWidth * kHeight, false);
  std::mt19937 random(7);
  const auto box = [&] {
    std::uniform_int_distribution<int> x(0, kWidth - 1), y(0, kHeight - 1);
    const int x1 = x(random), x2 = x(random), y1 = y(random), y2 = y(random);
    return PixelBox{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  };
  const auto paint = [&](const PixelBox& b, bool colour) {
    for (int y = b.top; y <= b.bottom; ++y)
      for (int x = b.left; x <= b.right; ++x) inked[std::size_t(y) * kWidth + x] = colour;
  };
  for (int step = 0; step < 2000; ++step) {
    const PixelBox b = box();
    if (std::bernoulli_distribution(0.4)(random)) {
      paint(b, true);
      ink.mark(b);
      continue;
    }
    ink.clear(b, [&](const PixelBox& part) {
      EXPECT_EQ(part & b, part) << "step " << step;
      paint(part, false);
    });
    for (int y = b.top; y <= b.bottom; ++y)
      for (int x = b.left; x <= b.right; ++x)
        ASSERT_FALSE(inked[std::size_t(y) * kWidth + x])
            << "step " << step << ": " << x << ", " << y;
  }
}

}  // namespace
