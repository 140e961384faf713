// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The operations kept for another DPI: exactly those no later box covers, in their order.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "win32/draw_list.h"

namespace {

using win32::DrawList;
using win32::DrawnOperation;
using win32::TwipsBox;
using Kind = DrawnOperation::Kind;

DrawnOperation fill(TwipsBox b, int tag = 0) {
  return {Kind::Fill, b, {static_cast<std::uint8_t>(tag), 0, 0}, 0, {}};
}
DrawnOperation pixel(float x, float y) {
  return {Kind::Pixel, {x, y, x, y}, {255, 255, 255}, 0, {}};
}
DrawnOperation text(TwipsBox cell, const char* t) {
  return {Kind::Text, cell, {255, 255, 255}, 12, t};
}

std::vector<std::string> shown(const DrawList& list) {
  std::vector<std::string> out;
  list.forEach([&](const DrawnOperation& op) {
    switch (op.kind) {
      case Kind::Fill:
        out.push_back("fill " + std::to_string(op.colour.r));
        break;
      case Kind::Pixel:
        out.push_back("pixel");
        break;
      case Kind::Text:
        out.push_back(op.text);
        break;
    }
  });
  return out;
}

const TwipsBox kMessageArea{7000, 500, 15000, 2000};
const TwipsBox kCell{3750, 550, 4100, 900};
const TwipsBox kBar{3759.33f, 559.33f, 4081.33f, 587.33f};

// A box covers what lies wholly inside it and nothing else; what it covers is no longer kept.
TEST(DrawList, ABoxHidesWhatLiesInsideItOnly) {
  DrawList list;
  list.add(pixel(7000, 500));
  list.add(text({7000, 500, 9000, 820}, "inside"));
  list.add(text({6000, 500, 9000, 820}, "across the edge"));
  list.add(fill(kBar, 1));
  list.add(fill(kMessageArea, 2));
  EXPECT_EQ(shown(list), (std::vector<std::string>{"across the edge", "fill 1", "fill 2"}));
}

// The message area is cleared again and again: each clear hides the message of the last, also
// when the clear before it had hidden everything earlier.
TEST(DrawList, EachRefillHidesWhatCameSinceTheLast) {
  DrawList list;
  for (int i = 0; i < 3; ++i) {
    list.add(fill(kMessageArea, i));
    list.add(pixel(7000, 500));
    list.add(text({7000, 500, 8000, 820}, "message"));
    list.add(fill(kBar, 9));
  }
  list.add(fill(kMessageArea, 7));
  EXPECT_EQ(shown(list), (std::vector<std::string>{"fill 9", "fill 7"}));
}

// A cell painted over its cursor bar hides the bar; blanking the cell hides the board.
TEST(DrawList, ABoardCellHidesTheBarAndBlankingHidesTheBoard) {
  DrawList list;
  list.add(fill(kBar, 15));
  list.add(fill(kCell, 1));
  list.add(fill(kCell, 0));
  EXPECT_EQ(shown(list), (std::vector<std::string>{"fill 0"}));
}

// What survives a long run of random operations, through every tidying of the list, is what a
// plain search of every later box for each operation keeps, in the same order.
TEST(DrawList, LongRunsKeepExactlyWhatAPlainSearchKeeps) {
  const std::vector<TwipsBox> boxes = {kMessageArea,
                                       kCell,
                                       kBar,
                                       {4100, 550, 4450, 900},
                                       {3694, 494, 6606, 1656},
                                       {3750, 550, 6550, 1600},
                                       {7000, 500, 7400, 900}};
  std::mt19937 random(17);
  std::vector<DrawnOperation> all;
  DrawList list;
  for (int i = 0; i < 20000; ++i) {
    const int kind = std::uniform_int_distribution<int>(0, 9)(random);
    const TwipsBox b =
        boxes[std::uniform_int_distribution<std::size_t>(0, boxes.size() - 1)(random)];
    DrawnOperation op = kind < 6   ? fill(b, i % 251)
                        : kind < 8 ? pixel(b.left + 10, b.top + 10)
                                   : text({b.left, b.top, b.left + 100, b.top + 300}, "t");
    op.text += std::to_string(i);
    all.push_back(op);
    list.add(op);
  }
  std::vector<std::string> expected;
  for (std::size_t i = 0; i < all.size(); ++i) {
    bool covered = false;
    for (std::size_t j = i + 1; j < all.size() && !covered; ++j)
      covered = all[j].kind == Kind::Fill && all[j].box.contains(all[i].box);
    if (covered) continue;
    expected.push_back(all[i].kind == Kind::Fill    ? "fill " + std::to_string(all[i].colour.r)
                       : all[i].kind == Kind::Pixel ? std::string("pixel")
                                                    : all[i].text);
  }
  EXPECT_EQ(shown(list), expected);
  EXPECT_EQ(list.size(), expected.size());
  EXPECT_LT(list.size(), 40u);
}

}  // namespace
