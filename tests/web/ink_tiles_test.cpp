// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The page's ink tiles: a black box is filled where ink may be, and only there.
#include "web/ink_tiles.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

using gfx::PixelBox;
using web::InkTiles;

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

}  // namespace
