// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The kept drawing: exactly the operations no later box covers, in their order, drawn again at
// any scale as a fresh game at that scale would draw them.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "fakes/fake_rasteriser.h"
#include "fakes/fake_window.h"
#include "fakes/recording_surface.h"
#include "game/game.h"
#include "game/layout.h"
#include "gfx/kept_drawing.h"
#include "gfx/pixel_surface.h"

namespace {

using gfx::KeptDrawing;
using gfx::KeptOperation;
using gfx::TwipsBox;
using Kind = KeptOperation::Kind;

constexpr gfx::Rgb kWhite{255, 255, 255};
gfx::Rgb tagged(int tag) { return {static_cast<std::uint8_t>(tag), 0, 0}; }

// What still shows, one word an operation: "fill <tag>", "pixel" or the text.
std::vector<std::string> shown(const KeptDrawing& kept) {
  std::vector<std::string> out;
  kept.forEach([&](const KeptOperation& op) {
    out.push_back(op.kind == Kind::Fill    ? "fill " + std::to_string(op.colour.r)
                  : op.kind == Kind::Pixel ? std::string("pixel")
                                           : op.text);
  });
  return out;
}

// At 10 points on the recording surface a character is 200 twips wide and a line 240 high.
struct Kept : ::testing::Test {
  Kept() { kept.setFontSize(10); }
  void fill(TwipsBox b, int tag) { kept.fillRect(b.left, b.top, b.right, b.bottom, tagged(tag)); }

  fakes::RecordingSurface surface;
  KeptDrawing kept{surface};
};

const TwipsBox kMessageArea{7000, 500, 15000, 2000};
const TwipsBox kCell{3750, 550, 4100, 900};
const TwipsBox kBar{3759.33f, 559.33f, 4081.33f, 587.33f};

// Every call reaches the surface behind, as it came.
TEST_F(Kept, PassesEveryCallOn) {
  kept.setPixel(1, 2, kWhite);
  EXPECT_FLOAT_EQ(kept.drawText(7000, 500, "abc", kWhite), 600);
  fill(kCell, 3);
  kept.flush();
  EXPECT_EQ(fakes::describe(surface.ops().back()), "flush");
  ASSERT_EQ(surface.ops().size(), 5u);
  EXPECT_EQ(fakes::describe(surface.ops()[3]), "fill 3750 550 4100 900 c-1");
  EXPECT_FLOAT_EQ(kept.lineHeight(), 240);
}

// A box covers what lies wholly inside it and nothing else; what it covers is no longer kept.
TEST_F(Kept, ABoxHidesWhatLiesInsideItOnly) {
  kept.setPixel(7000, 500, kWhite);
  kept.drawText(7000, 500, "inside", kWhite);    // 7000..8200 x 500..740
  kept.drawText(6000, 500, "across", kWhite);    // from left of the area
  kept.drawText(14000, 500, "toolong", kWhite);  // past its right edge
  fill(kBar, 1);
  fill(kMessageArea, 2);
  EXPECT_EQ(shown(kept), (std::vector<std::string>{"across", "toolong", "fill 1", "fill 2"}));
}

// The message area is cleared again and again: each clear hides the message of the last, also
// when the clear before it had hidden everything earlier.
TEST_F(Kept, EachRefillHidesWhatCameSinceTheLast) {
  for (int i = 0; i < 3; ++i) {
    fill(kMessageArea, i);
    kept.setPixel(7000, 500, kWhite);
    kept.drawText(7000, 500, "message", kWhite);
    fill(kBar, 9);
  }
  fill(kMessageArea, 7);
  EXPECT_EQ(shown(kept), (std::vector<std::string>{"fill 9", "fill 7"}));
}

// What survives a long run of random operations, through every tidying of the list, is what a
// plain search of every later box for each operation keeps, in the same order.
TEST_F(Kept, LongRunsKeepExactlyWhatAPlainSearchKeeps) {
  const std::vector<TwipsBox> boxes = {kMessageArea,
                                       kCell,
                                       kBar,
                                       {4100, 550, 4450, 900},
                                       {3694, 494, 6606, 1656},
                                       {3750, 550, 6550, 1600},
                                       {7000, 500, 7400, 900}};
  std::mt19937 random(17);
  struct Drawn {
    Kind kind;
    TwipsBox box;
    std::string word;
  };
  std::vector<Drawn> all;
  for (int i = 0; i < 20000; ++i) {
    const int kind = std::uniform_int_distribution<int>(0, 9)(random);
    const TwipsBox b =
        boxes[std::uniform_int_distribution<std::size_t>(0, boxes.size() - 1)(random)];
    if (kind < 6) {
      fill(b, i % 251);
      all.push_back({Kind::Fill, b, "fill " + std::to_string(i % 251)});
    } else if (kind < 8) {
      kept.setPixel(b.left + 10, b.top + 10, kWhite);
      all.push_back({Kind::Pixel, {b.left + 10, b.top + 10, b.left + 10, b.top + 10}, "pixel"});
    } else {
      const std::string word =
          std::string("t").append(std::to_string(i % 10));  // two characters: 400 twips
      kept.drawText(b.left, b.top, word, kWhite);
      all.push_back({Kind::Text, {b.left, b.top, b.left + 400, b.top + 240}, word});
    }
  }
  std::vector<std::string> expected;
  for (std::size_t i = 0; i < all.size(); ++i) {
    bool covered = false;
    for (std::size_t j = i + 1; j < all.size() && !covered; ++j)
      covered = all[j].kind == Kind::Fill && all[j].box.contains(all[i].box);
    if (!covered) expected.push_back(all[i].word);
  }
  EXPECT_EQ(shown(kept), expected);
  EXPECT_EQ(kept.size(), expected.size());
  EXPECT_LT(kept.size(), 40u);
}

// What was drawn since the last take, as one box; nothing drawn, nothing changed.
TEST_F(Kept, TellsWhatChangedSinceTheLastTake) {
  EXPECT_TRUE(kept.takeChanged().empty());
  fill(kCell, 1);
  kept.drawText(7000, 500, "ab", kWhite);
  EXPECT_EQ(kept.takeChanged(), (TwipsBox{3750, 500, 7400, 900}));
  kept.setFontSize(12);
  EXPECT_TRUE(kept.takeChanged().empty());
}

// A whole game's drawing, kept and drawn again on a surface made anew, at the same scale and at
// others, is pixel for pixel what the game drew at that scale from its start.
class Replay : public ::testing::TestWithParam<double> {};

std::vector<std::uint32_t> pixelsOf(const gfx::PixelSurface& s) {
  std::vector<std::uint32_t> out;
  for (int y = 0; y < s.height(); ++y)
    out.insert(out.end(), s.pixels().row(y), s.pixels().row(y) + s.width());
  return out;
}

void play(game::Game& g) {
  g.Form_Load();
  for (int n : {1, 13, 3, 0, 3, 9, 9, 5, 0, 0, 16, 2, 7, 4, 11, 6, 8})
    g.繰り返し(static_cast<std::int16_t>(n));
}

TEST_P(Replay, DrawsAgainWhatAGameAtThatScaleDraws) {
  const gfx::PixelGrid first(96, 1), other(96, GetParam());
  fakes::FakeRasteriser text;
  gfx::PixelSurface played(game::kDrawnRight, game::kDrawnBottom, first, text);
  KeptDrawing kept(played);
  fakes::FakeWindow window;
  game::Game g(kept, window);
  play(g);
  for (int tick = 0; tick < 3; ++tick) g.cursor().Timer1_Timer();

  fakes::FakeRasteriser freshText;
  gfx::PixelSurface fresh(game::kDrawnRight, game::kDrawnBottom, other, freshText);
  fakes::FakeWindow freshWindow;
  game::Game freshGame(fresh, freshWindow);
  play(freshGame);
  for (int tick = 0; tick < 3; ++tick) freshGame.cursor().Timer1_Timer();

  played.setGrid(other);
  kept.replay();
  EXPECT_EQ(pixelsOf(played), pixelsOf(fresh));
  EXPECT_LT(kept.size(), 400u);
}

INSTANTIATE_TEST_SUITE_P(Ratios, Replay, ::testing::Values(1.0, 1.25, 1.5, 2.0, 3.0),
                         [](const auto& info) {
                           return "ratio_" + std::to_string(int(info.param * 100));
                         });

}  // namespace
