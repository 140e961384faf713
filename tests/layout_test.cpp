// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The drawn extent: everything the game draws lies inside it, and the start-up reaches its edges.
#include "game/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "game/texts.h"
#include "support/game_fixture.h"
#include "support/random_numbers.h"

namespace {

using fakes::DrawOp;

// Characters, not bytes: a UTF-8 text's lead bytes.
std::size_t characters(const std::string& text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xc0) != 0x80; }));
}

bool inside(double x, double y) {
  return x >= 0 && x <= game::kDrawnRight && y >= 0 && y <= game::kDrawnBottom;
}

// Where an operation falls outside the drawn extent, or "" if it does not. A text's cell is taken
// as one em a character, as wide as the widest of the face's glyphs, and one line high.
std::string outside(const DrawOp& op, double points, double lineHeight) {
  const bool in = [&] {
    switch (op.kind) {
      case DrawOp::Kind::Fill:
        return inside(op.x1, op.y1) && inside(op.x2, op.y2);
      case DrawOp::Kind::Pixel:
        return inside(op.x1, op.y1);
      case DrawOp::Kind::Text:
        return inside(op.x1, op.y1) &&
               inside(op.x1 + points * 20 * static_cast<double>(characters(op.text)),
                      op.y1 + lineHeight);
      default:
        return true;
    }
  }();
  return in ? "" : fakes::describe(op);
}

// Every operation since the surface was last cleared that falls outside the drawn extent.
std::vector<std::string> drawnOutside(const fakes::RecordingSurface& surface) {
  std::vector<std::string> out;
  double points = gfx::kDesignFontSize;
  for (const DrawOp& op : surface.ops()) {
    if (op.kind == DrawOp::Kind::FontSize) points = op.points;
    const double line = points * fakes::RecordingSurface::kTwipsPerPointOfLine;
    if (const std::string where = outside(op, points, line); !where.empty()) out.push_back(where);
  }
  return out;
}

struct Extent : ::testing::Test {
  fakes::RecordingSurface surface;
  fakes::FakeWindow window;
  game::Game game{surface, window};
};

// The start-up draws inside the extent and reaches both its far edges: the message area's fill
// ends on its right edge, and the cells of pattern 13 below the catalogue's last row on its
// bottom edge.
TEST_F(Extent, TheStartUpDrawsInsideAndReachesBothEdges) {
  game.Form_Load();
  EXPECT_EQ(drawnOutside(surface), std::vector<std::string>{});
  float right = 0, bottom = 0;
  for (const DrawOp& op : surface.ops()) {
    if (op.kind != DrawOp::Kind::Fill) continue;
    right = std::max({right, op.x1, op.x2});
    bottom = std::max({bottom, op.y1, op.y2});
  }
  EXPECT_EQ(right, game::kDrawnRight);
  EXPECT_EQ(bottom, game::kDrawnBottom);
}

// Long games of every kind of number, with the cursor blinking, the frame filled and emptied and
// every message written, draw nowhere else.
TEST_F(Extent, PlayDrawsNowhereElse) {
  game.Form_Load();
  std::mt19937 random(7900);
  int congratulations = 0;
  for (int step = 0; step < 5000; ++step) {
    surface.clear();
    game.繰り返し(support::randomNumber(random));
    game.cursor().Timer1_Timer();
    ASSERT_EQ(drawnOutside(surface), std::vector<std::string>{}) << "at step " << step;
    for (const DrawOp& op : surface.ops()) congratulations += op.text == game::kCongratulation;
  }
  EXPECT_GT(congratulations, 0) << "the frame was never filled: the widest message went untried";
}

}  // namespace
