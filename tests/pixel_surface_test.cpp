// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The pixel surface the desktop and Windows editions draw on: boxes on the pixel grid, black that
// costs nothing where nothing was drawn, texts kept from their second writing exactly as drawn,
// the dirty box, clipping, and an image made anew for another grid.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fakes/fake_rasteriser.h"
#include "game/layout.h"
#include "gfx/pixel_surface.h"

namespace {

using gfx::PixelBox;
using gfx::PixelSurface;

constexpr gfx::Rgb kWhite{255, 255, 255};
constexpr gfx::Rgb kBlack{0, 0, 0};
constexpr gfx::Rgb kRed{255, 0, 0};

struct Pixels : ::testing::Test {
  // The pixels of `b`, row by row.
  std::vector<std::uint32_t> at(const PixelSurface& s, const PixelBox& b) const {
    std::vector<std::uint32_t> out;
    for (int y = b.top; y <= b.bottom; ++y)
      for (int x = b.left; x <= b.right; ++x) out.push_back(s.pixel(x, y));
    return out;
  }
  bool allBlack(const PixelSurface& s) const {
    for (int y = 0; y < s.height(); ++y)
      for (int x = 0; x < s.width(); ++x)
        if (s.pixel(x, y) != gfx::kBlackPixel) return false;
    return true;
  }

  fakes::FakeRasteriser text;
  PixelSurface surface{game::kDrawnRight, game::kDrawnBottom, gfx::PixelGrid(96, 1), text};
};

// The image covers the drawn extent and a little more, black; a box takes the pixels of both its
// corners and all between, whichever corner comes first.
TEST_F(Pixels, FillsTheBoxBetweenItsCornersOnTheGrid) {
  EXPECT_GE(surface.width(), 1001);
  EXPECT_GE(surface.height(), 527);
  EXPECT_TRUE(allBlack(surface));
  surface.fillRect(310, 160, 150, 295, kRed);  // pixels 10..21 x 11..20
  EXPECT_EQ(surface.pixel(10, 11), 0xffff0000u);
  EXPECT_EQ(surface.pixel(21, 20), 0xffff0000u);
  EXPECT_EQ(surface.pixel(9, 11), gfx::kBlackPixel);
  EXPECT_EQ(surface.pixel(22, 20), gfx::kBlackPixel);
  EXPECT_EQ(surface.pixel(10, 21), gfx::kBlackPixel);
  surface.setPixel(0, 0, kWhite);
  EXPECT_EQ(surface.pixel(0, 0), gfx::kWhitePixel);
}

// Black over black changes nothing and touches nothing: no pixel becomes dirty.
TEST_F(Pixels, BlackWhereNothingWasDrawnLeavesNothingDirty) {
  surface.takeDirty();
  surface.fillRect(0, 0, 15000, 7900, kBlack);
  EXPECT_TRUE(surface.takeDirty().empty());
  surface.fillRect(7000, 500, 7100, 600, kRed);
  EXPECT_EQ(surface.takeDirty(), (PixelBox{467, 33, 473, 40}));
  surface.fillRect(0, 0, 15000, 7900, kBlack);
  EXPECT_FALSE(surface.takeDirty().empty());
  EXPECT_TRUE(allBlack(surface));
}

// Far off, not a number, or past the image: clipped, never a fault.
TEST_F(Pixels, ClipsWhatFallsOffTheImage) {
  const float far = 3.0e38f, nan = std::numeric_limits<float>::quiet_NaN();
  surface.takeDirty();
  surface.fillRect(-far, -far, -1e9f, -1e9f, kRed);
  surface.fillRect(far, far, 1e9f, 1e9f, kRed);
  surface.fillRect(nan, nan, nan, nan, kRed);
  surface.setPixel(-far, far, kWhite);
  surface.setPixel(nan, 100, kWhite);
  surface.drawText(far, far, "置き方の番号は", kWhite);
  surface.drawText(-far, 100, "置き方の番号は", kWhite);
  surface.drawText(nan, nan, "置き方の番号は", kWhite);
  EXPECT_TRUE(surface.takeDirty().empty());
  EXPECT_TRUE(allBlack(surface));
  surface.fillRect(14990, 7890, 1e9f, 1e9f, kRed);  // the corner, cut to the image
  EXPECT_EQ(surface.pixel(surface.width() - 1, surface.height() - 1), 0xffff0000u);
}

// The advance and the line height come from the rasteriser, in twips.
TEST_F(Pixels, MeasuresTextThroughTheRasteriser) {
  surface.setFontSize(12);  // 16 px an em at 96 dpi
  EXPECT_FLOAT_EQ(surface.lineHeight(), 12 * 20 * 1.2f);
  EXPECT_FLOAT_EQ(surface.drawText(7000, 500, "番号", kWhite), 2 * 12 * 20);
}

// A white line written again, over black, over white or over both, comes out pixel for pixel as
// the rasteriser draws it the first time; over a colour the rasteriser draws it again.
TEST_F(Pixels, KeptLinesComeOutAsDrawn) {
  fakes::FakeRasteriser otherText;
  PixelSurface fresh(game::kDrawnRight, game::kDrawnBottom, gfx::PixelGrid(96, 1), otherText);
  const auto scene = [](PixelSurface& s) {
    s.setFontSize(12);
    s.fillRect(7000, 1500, 8000, 2000, kWhite);
    s.fillRect(7000, 3000, 8000, 3500, kRed);
  };
  scene(surface);
  scene(fresh);
  // Pixel (100.5, 300.25): the first writing, at the fraction of a pixel of those after it.
  surface.drawText(1507.5f, 4503.75f, "完成", kWhite);
  const int drawnBefore = text.drawn;
  for (const float y : {498.75f, 1503.75f, 1803.75f}) {  // over black, white, both
    surface.drawText(7012.5f, y, "完成", kWhite);
    fresh.drawText(7012.5f, y, "完成", kWhite);
  }
  EXPECT_EQ(text.drawn, drawnBefore + 1);  // drawn once to be kept, then laid over
  surface.drawText(7012.5f, 3003.75f, "完成", kWhite);
  fresh.drawText(7012.5f, 3003.75f, "完成", kWhite);
  EXPECT_EQ(text.drawn, drawnBefore + 2);  // over red it is drawn again
  const PixelBox area{440, 0, 560, 260};
  EXPECT_EQ(at(surface, area), at(fresh, area));
}

// flush hands the pixels drawn since the last flush or take to the window, then forgets them.
TEST_F(Pixels, FlushHandsOnWhatWasDrawn) {
  surface.takeDirty();
  std::vector<PixelBox> flushed;
  surface.setFlushHandler([&](const PixelBox& b) { flushed.push_back(b); });
  surface.flush();
  surface.fillRect(15, 15, 30, 30, kWhite);
  surface.flush();
  surface.flush();
  EXPECT_EQ(flushed, (std::vector<PixelBox>{{1, 1, 2, 2}}));
}

// Another grid: a new image, all black and all dirty, sized for it; the font size stays.
TEST_F(Pixels, AnotherGridMakesTheImageAnew) {
  surface.setFontSize(20);
  surface.fillRect(0, 0, 1500, 1500, kWhite);
  const int width = surface.width();
  surface.setGrid(gfx::PixelGrid(96, 2));
  EXPECT_EQ(text.grids, 2);
  EXPECT_GE(surface.width(), 2 * width - 4);
  EXPECT_TRUE(allBlack(surface));
  EXPECT_EQ(surface.takeDirty(), (PixelBox{0, 0, surface.width() - 1, surface.height() - 1}));
  EXPECT_FLOAT_EQ(surface.lineHeight(), 20 * 20 * 1.2f);
}

}  // namespace
