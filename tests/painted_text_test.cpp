// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The window's texts painted by Qt on the pixel surface: twips to pixels, inclusive boxes, text
// below the pen, kept lines exactly as drawn again, clipping and HiDPI.
#include <gtest/gtest.h>

#include <QColor>
#include <QPainter>
#include <random>

#include "game/layout.h"
#include "gfx/drawing.h"
#include "qt/painted_text.h"
#include "support/image_difference.h"
#include "support/surface_image.h"

namespace {

using gfx::Corner;
using support::devicePixel;
using support::surfaceImage;

// The window's surface at `ratio` device pixels a logical pixel, with Qt's texts.
struct Surface {
  explicit Surface(double ratio = 1)
      : pixels(game::kDrawnRight, game::kDrawnBottom, {96, ratio}, text) {}

  qt::PaintedText text;
  gfx::PixelSurface pixels;
  gfx::Drawing d{pixels};
};

struct Painted : ::testing::Test {
  Surface s;
  gfx::PixelSurface& surface = s.pixels;
  gfx::Drawing& d = s.d;

  QRgb pixel(QPoint p) const { return surface.pixel(p.x(), p.y()); }
  QColor at(float x, float y) const { return QColor(pixel(devicePixel(surface, x, y))); }
  int count(QRgb colour) const {
    int n = 0;
    const QImage img = surfaceImage(surface);
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) == colour;
    return n;
  }
};

const QRgb kBlue = qRgb(0, 0, 128), kGreen = qRgb(0, 128, 0), kWhite = qRgb(255, 255, 255);

// At 96 dpi a twip is 1/15 pixel: frame cell (1, 1) from (3750, 550) to (4100, 900) covers pixels
// 250..273 by 37..60, both edges included.
TEST_F(Painted, TwipsMapThroughTheLogicalDpi) {
  d.fillBox(Corner::Absolute, 3750, 900, Corner::Relative, 350, -350, 1);
  EXPECT_EQ(devicePixel(surface, 3750, 900), QPoint(250, 60));
  EXPECT_EQ(count(kBlue), 24 * 24);
  EXPECT_EQ(pixel(QPoint(250, 37)), kBlue);
  EXPECT_EQ(pixel(QPoint(273, 60)), kBlue);
  EXPECT_EQ(pixel(QPoint(274, 60)), qRgb(0, 0, 0));
}

// A cell given bottom-left first with a relative (350, -350) fills exactly the pixels of the
// same box given top-left first.
TEST_F(Painted, CornerOrderDoesNotMatter) {
  Surface other;
  d.fillBox(Corner::Absolute, 3750, 900, Corner::Relative, 350, -350, 1);
  other.d.fillBox(Corner::Absolute, 3750, 550, Corner::Absolute, 4100, 900, 1);
  EXPECT_EQ(surfaceImage(surface), surfaceImage(other.pixels));
}

// A box and then the same box in black leave no pixel of the first colour, fractional corners
// included (the cursor bar).
TEST_F(Painted, SameBoxInBlackErasesEveryPixel) {
  const float x = 3750 + 28.0f / 3, y = 550 + 28.0f / 3;
  d.fillBox(Corner::Absolute, x, y, Corner::Relative, 322, 28, 15);
  ASSERT_GT(count(kWhite), 0);
  d.fillBox(Corner::Absolute, x, y, Corner::Relative, 322, 28, 0);
  EXPECT_EQ(count(kWhite), 0);
}

// Two cells side by side meet without a gap; the later one colours the shared edge.
TEST_F(Painted, AdjacentCellsMeetWithoutAGap) {
  d.fillBox(Corner::Absolute, 3750, 900, Corner::Relative, 350, -350, 1);
  d.fillBox(Corner::Absolute, 4100, 900, Corner::Relative, 350, -350, 2);
  d.fillBox(Corner::Absolute, 3750, 1250, Corner::Relative, 350, -350, 2);
  const QPoint from = devicePixel(surface, 3750, 725), to = devicePixel(surface, 4450, 725);
  for (int x = from.x(); x <= to.x(); ++x)
    EXPECT_NE(pixel(QPoint(x, from.y())), qRgb(0, 0, 0)) << x;
  const QPoint top = devicePixel(surface, 3900, 550), bottom = devicePixel(surface, 3900, 1250);
  for (int y = top.y(); y <= bottom.y(); ++y)
    EXPECT_NE(pixel(QPoint(top.x(), y)), qRgb(0, 0, 0)) << y;
  EXPECT_EQ(at(4100, 725).rgb(), kGreen);
}

// printLine of 5 draws white glyphs below and right of the pen and moves it one line down; a
// relative plotPoint of (7000, 0) then sets the pixel at x = 7000 on that line.
TEST_F(Painted, PrintedNumberHangsBelowThePenAndTheNextLineFollows) {
  d.setFontSize(12);
  d.plotPoint(Corner::Absolute, 7000, 500);
  d.printLine(std::int16_t{5});
  const float line = surface.lineHeight();
  EXPECT_EQ(d.pen(), (gfx::Point{0, 500 + line}));
  EXPECT_GT(line, 12 * 20);      // a line is taller than the font's size
  EXPECT_LT(line, 12 * 20 * 2);  // and not absurdly so
  int glyphPixels = 0;
  const QPoint a = devicePixel(surface, 7001, 500), b = devicePixel(surface, 7600, 500 + line);
  for (int y = a.y(); y < b.y(); ++y)
    for (int x = a.x() + 1; x < b.x(); ++x) glyphPixels += pixel(QPoint(x, y)) != qRgb(0, 0, 0);
  EXPECT_GT(glyphPixels, 20);  // the 5, antialiased
  d.plotPoint(Corner::Relative, 7000, 0);
  EXPECT_EQ(at(7000, 500 + line).rgb(), kWhite);
}

// After setFontSize 20 the pen moves by a 20-point line, not by the previous size's.
TEST_F(Painted, LineHeightFollowsTheFontSize) {
  d.setFontSize(12);
  const float small = surface.lineHeight();
  d.setFontSize(20);
  d.plotPoint(Corner::Absolute, 7000, 500);
  d.printLine("完成おめでとう");
  const float big = d.pen().y - 500;
  EXPECT_EQ(big, surface.lineHeight());
  EXPECT_NEAR(big / small, 20.0 / 12.0, 0.2);
}

// A text's advance is as far as its glyphs reach: a longer text reaches further, by about the
// width of what was added, and the same text twice as large reaches twice as far.
TEST_F(Painted, AdvanceIsTheWidthOfTheLaidOutLine) {
  const auto reach = [&](std::string_view text) {
    return surface.drawText(7000, 500, text, gfx::palette[gfx::kBrightWhite]);
  };
  d.setFontSize(12);
  const float one = reach("完"), two = reach("完成");
  EXPECT_GT(one, 12 * 20 * 0.8);  // a Japanese character is about an em wide
  EXPECT_NEAR(two, 2 * one, 1);
  d.setFontSize(24);
  EXPECT_NEAR(reach("完成"), 2 * two, 15);
  int inked = 0;
  for (int x = devicePixel(surface, 7000 + two, 500).x() + 3; x < surface.width(); ++x)
    for (int y = 0; y < surface.height(); ++y) inked += pixel(QPoint(x, y)) != qRgb(0, 0, 0);
  EXPECT_GT(inked, 0) << "the larger text reaches past the smaller one's advance";
}

// Drawing beyond the surface is clipped without error and touches nothing inside.
TEST_F(Painted, DrawingOutsideIsClipped) {
  const QImage before = surfaceImage(surface);
  d.fillBox(Corner::Absolute, -5000, -5000, Corner::Absolute, -10, -10, 15);
  d.fillBox(Corner::Absolute, 1e9f, 1e9f, Corner::Relative, 350, 350, 15);
  d.plotPoint(Corner::Absolute, -1, 1e9f);
  d.plotPoint(Corner::Absolute, 1e30f, -1e30f);
  d.printLine("置き方の番号は");
  EXPECT_EQ(surfaceImage(surface), before);
  d.fillBox(Corner::Absolute, -5000, -5000, Corner::Absolute, 15, 15, 15);
  EXPECT_EQ(pixel(QPoint(0, 0)), kWhite);
}

// On a screen with two device pixels a logical pixel, the image has twice the resolution and
// a cell covers twice the pixels each way, so edges and text stay crisp.
TEST(PaintedHiDpi, ImageIsInDevicePixels) {
  Surface once(1), twice(2);
  EXPECT_GE(twice.pixels.width(), 2 * once.pixels.width() - 4);
  EXPECT_GE(twice.pixels.height(), 2 * once.pixels.height() - 4);
  twice.d.fillBox(Corner::Absolute, 3750, 900, Corner::Relative, 350, -350, 1);
  int blue = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 450; x < 600; ++x) blue += twice.pixels.pixel(x, y) == kBlue;
  EXPECT_EQ(blue, 48 * 48);
  EXPECT_EQ(devicePixel(twice.pixels, 3750, 550), QPoint(500, 73));
  // A text twice as large, in pure white where its strokes are upright, as crisp as at ratio 1.
  for (Surface* s : {&once, &twice}) {
    s->d.setFontSize(12);
    s->d.plotPoint(Corner::Absolute, 7000, 500);
    s->d.printLine("置き方の番号は");
  }
  const auto whites = [](const gfx::PixelSurface& p) {
    int n = 0;
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x) n += p.pixel(x, y) == kWhite;
    return n;
  };
  EXPECT_GT(whites(twice.pixels), 3 * whites(once.pixels));
}

}  // namespace

// The surface only fills black where something was drawn before; after any mix of boxes and
// points in any colours, black ones among them, anywhere from before the top-left corner to past
// the bottom-right one, the image is exactly what filling every box whole, cut to the image,
// would give.
TEST(PaintedInk, BlackBoxesClearExactlyWhatFillingWholeWould) {
  for (const double ratio : {1.0, 1.5}) {
    Surface s(ratio);
    gfx::PixelSurface& surface = s.pixels;
    QImage expected(surface.width(), surface.height(), QImage::Format_RGB32);
    expected.fill(Qt::black);
    std::mt19937 random(11);
    const auto coordinate = [&](float most) {
      return static_cast<float>(
          std::uniform_int_distribution<int>(-300, static_cast<int>(most * 1.2f) + 300)(random));
    };
    for (int step = 0; step < 2000; ++step) {
      const bool black = std::uniform_int_distribution<int>(0, 1)(random) == 0;
      const int index = black ? 0 : std::uniform_int_distribution<int>(1, 15)(random);
      const gfx::Rgb colour = gfx::palette[static_cast<std::size_t>(index)];
      const QRgb value = qRgb(colour.r, colour.g, colour.b);
      if (std::uniform_int_distribution<int>(0, 4)(random) == 0) {
        const float x = coordinate(game::kDrawnRight), y = coordinate(game::kDrawnBottom);
        surface.setPixel(x, y, colour);
        const QPoint p = devicePixel(surface, x, y);
        if (expected.rect().contains(p)) expected.setPixel(p, value);
      } else {
        const float x1 = coordinate(game::kDrawnRight), y1 = coordinate(game::kDrawnBottom),
                    x2 = coordinate(game::kDrawnRight), y2 = coordinate(game::kDrawnBottom);
        surface.fillRect(x1, y1, x2, y2, colour);
        const QRect box(devicePixel(surface, std::min(x1, x2), std::min(y1, y2)),
                        devicePixel(surface, std::max(x1, x2), std::max(y1, y2)));
        QPainter(&expected).fillRect(box & expected.rect(), value);
      }
      ASSERT_EQ(surfaceImage(surface), expected) << "after step " << step << " at ratio " << ratio;
    }
  }
}

// A line written again is laid over the image from the pixels it was drawn in before: at any
// device pixel ratio and any fraction of a pixel, over black and over the white point that
// starts every message line, the result is exactly what drawing it again gives. Qt's glyphs must
// come out the same at every whole pixel for that.
TEST(PaintedKeptLines, AreExactlyWhatDrawingAgainGives) {
  const char* const lines[] = {" 3番号が押されました", "完成おめでとう", "別の番号を選んでください",
                               " 同じ色板は２枚までです", " 16 "};
  for (const double ratio : {1.0, 1.25, 1.5, 2.0}) {
    for (const float shift : {0.0f, 3.0f, 7.5f, 11.0f}) {
      for (const char* line : lines) {
        Surface once(ratio), twice(ratio);
        const float x = 7000 + shift, y = 500 + shift;
        for (gfx::Drawing* d : {&once.d, &twice.d}) {
          d->setFontSize(12);
          d->plotPoint(Corner::Absolute, x, y);
          d->printLine(line);
        }
        // The second writing over the same ground: the area cleared, its white point set again.
        twice.d.fillBox(Corner::Absolute, 6000, 400, Corner::Absolute, 12000, 1200, 0);
        twice.d.plotPoint(Corner::Absolute, x, y);
        twice.d.printLine(line);
        ASSERT_EQ(surfaceImage(twice.pixels), surfaceImage(once.pixels))
            << line << " at ratio " << ratio << ", shifted by " << shift;
      }
    }
  }
}

// A line written again over a board's colour, or a grey, is drawn as the first writing draws
// it: its kept pixels are laid over black and white alone. Each case clears the first writing,
// puts a box under part of the line, writes the line again, and compares the result with a
// surface that writes the line once over the same box.
TEST(PaintedKeptLines, OverColoursAreDrawnAsAtTheFirstWriting) {
  struct Under {
    const char* what;
    float left, right;  // twips, across the line; the box spans the line's height and more
    int colour;
  };
  const Under unders[] = {{"dark blue under the line's start", 6900, 7400, 1},
                          {"dark red under its end", 7800, 9000, 4},
                          {"grey under its middle", 7300, 7700, 7}};
  const float x = 7000, y = 500;
  for (const double ratio : {1.0, 1.5, 2.0}) {
    for (const Under& under : unders) {
      Surface again(ratio), once(ratio);
      again.d.setFontSize(12);
      again.d.plotPoint(Corner::Absolute, x, y);
      again.d.printLine("完成おめでとう");
      again.d.fillBox(Corner::Absolute, 6000, 0, Corner::Absolute, 12000, 1200, 0);
      for (gfx::Drawing* d : {&again.d, &once.d}) {
        d->setFontSize(12);
        d->fillBox(Corner::Absolute, under.left, 0, Corner::Absolute, under.right, 1200,
                   under.colour);
        d->plotPoint(Corner::Absolute, x, y);
        d->printLine("完成おめでとう");
      }
      EXPECT_EQ(support::imageDifference(surfaceImage(again.pixels), surfaceImage(once.pixels)), "")
          << under.what << " at ratio " << ratio;
    }
  }
}

// A line written again far from where the first writing stood, or across the image's edge, comes
// out exactly as its first writing at that place.
TEST(PaintedKeptLines, LinesWrittenAgainAnywhereAreAsAtTheirFirstWriting) {
  struct Place {
    const char* what;
    float x, y;  // twips; whole pixels, as is the first writing, so that its pixels are kept
  };
  const Place places[] = {{"far from the first writing", 15 * 40, 15 * 470},
                          {"across the image's lower edge", 15 * 507, game::kDrawnBottom - 15 * 8},
                          {"across its right edge", game::kDrawnRight - 15 * 50, 15 * 154}};
  for (const Place& place : places) {
    Surface again, once;
    again.d.setFontSize(12);
    again.d.plotPoint(Corner::Absolute, 15 * 467, 15 * 34);
    again.d.printLine("完成おめでとう");
    for (gfx::Drawing* d : {&again.d, &once.d}) {
      d->setFontSize(12);
      d->plotPoint(Corner::Absolute, place.x, place.y);
      d->printLine("完成おめでとう");
    }
    const QRect around(devicePixel(again.pixels, place.x, place.y) - QPoint(20, 20),
                       QSize(200, 60));
    EXPECT_EQ(support::imageDifference(surfaceImage(again.pixels, around),
                                       surfaceImage(once.pixels, around)),
              "")
        << place.what;
  }
}
