// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The raster surface: twips to pixels, inclusive boxes, text, the pen, clipping and HiDPI.
#include <gtest/gtest.h>

#include <QColor>
#include <QPainter>
#include <cstring>
#include <random>

#include "gfx/drawing.h"
#include "qt/raster_surface.h"
#include "support/image_difference.h"

namespace {

using gfx::Corner;

struct Raster : ::testing::Test {
  qt::RasterSurface surface{QSize(1100, 700), 96, 1};
  gfx::Drawing d{surface};

  QColor at(float x, float y) const { return QColor(surface.pixel(surface.devicePixel(x, y))); }
  int count(QRgb colour) const {
    int n = 0;
    const QImage img = surface.toImage();
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) == colour;
    return n;
  }
};

const QRgb kBlue = qRgb(0, 0, 128), kGreen = qRgb(0, 128, 0), kWhite = qRgb(255, 255, 255);

// At 96 dpi a twip is 1/15 pixel: frame cell (1, 1) from (3750, 550) to (4100, 900) covers pixels
// 250..273 by 37..60, both edges included.
TEST_F(Raster, TwipsMapThroughTheLogicalDpi) {
  d.fillBox(Corner::Absolute, 3750, 900, Corner::Relative, 350, -350, 1);
  EXPECT_EQ(surface.devicePixel(3750, 900), QPoint(250, 60));
  EXPECT_EQ(count(kBlue), 24 * 24);
  EXPECT_EQ(surface.pixel(QPoint(250, 37)), kBlue);
  EXPECT_EQ(surface.pixel(QPoint(273, 60)), kBlue);
  EXPECT_EQ(surface.pixel(QPoint(274, 60)), qRgb(0, 0, 0));
}

// A cell given bottom-left first with a relative (350, -350) fills exactly the pixels of the
// same box given top-left first.
TEST_F(Raster, CornerOrderDoesNotMatter) {
  qt::RasterSurface other(QSize(1100, 700), 96, 1);
  gfx::Drawing d2(other);
  d.fillBox(Corner::Absolute, 3750, 900, Corner::Relative, 350, -350, 1);
  d2.fillBox(Corner::Absolute, 3750, 550, Corner::Absolute, 4100, 900, 1);
  EXPECT_EQ(surface.toImage(), other.toImage());
}

// A box and then the same box in black leave no pixel of the first colour, fractional corners
// included (the cursor bar).
TEST_F(Raster, SameBoxInBlackErasesEveryPixel) {
  const float x = 3750 + 28.0f / 3, y = 550 + 28.0f / 3;
  d.fillBox(Corner::Absolute, x, y, Corner::Relative, 322, 28, 15);
  ASSERT_GT(count(kWhite), 0);
  d.fillBox(Corner::Absolute, x, y, Corner::Relative, 322, 28, 0);
  EXPECT_EQ(count(kWhite), 0);
}

// Two cells side by side meet without a gap; the later one colours the shared edge.
TEST_F(Raster, AdjacentCellsMeetWithoutAGap) {
  d.fillBox(Corner::Absolute, 3750, 900, Corner::Relative, 350, -350, 1);
  d.fillBox(Corner::Absolute, 4100, 900, Corner::Relative, 350, -350, 2);
  d.fillBox(Corner::Absolute, 3750, 1250, Corner::Relative, 350, -350, 2);
  const QPoint from = surface.devicePixel(3750, 725), to = surface.devicePixel(4450, 725);
  for (int x = from.x(); x <= to.x(); ++x)
    EXPECT_NE(surface.pixel(QPoint(x, from.y())), qRgb(0, 0, 0)) << x;
  const QPoint top = surface.devicePixel(3900, 550), bottom = surface.devicePixel(3900, 1250);
  for (int y = top.y(); y <= bottom.y(); ++y)
    EXPECT_NE(surface.pixel(QPoint(top.x(), y)), qRgb(0, 0, 0)) << y;
  EXPECT_EQ(at(4100, 725).rgb(), kGreen);
}

// printLine of 5 draws white glyphs below and right of the pen and moves it one line down; a
// relative plotPoint of (7000, 0) then sets the pixel at x = 7000 on that line.
TEST_F(Raster, PrintedNumberHangsBelowThePenAndTheNextLineFollows) {
  d.setFontSize(12);
  d.plotPoint(Corner::Absolute, 7000, 500);
  d.printLine(std::int16_t{5});
  const float line = surface.lineHeight();
  EXPECT_EQ(d.pen(), (gfx::Point{0, 500 + line}));
  EXPECT_GT(line, 12 * 20);      // a line is taller than the font's size
  EXPECT_LT(line, 12 * 20 * 2);  // and not absurdly so
  int glyphPixels = 0;
  const QPoint a = surface.devicePixel(7001, 500), b = surface.devicePixel(7600, 500 + line);
  for (int y = a.y(); y < b.y(); ++y)
    for (int x = a.x() + 1; x < b.x(); ++x)
      glyphPixels += surface.pixel(QPoint(x, y)) != qRgb(0, 0, 0);
  EXPECT_GT(glyphPixels, 20);  // the 5, antialiased
  d.plotPoint(Corner::Relative, 7000, 0);
  EXPECT_EQ(at(7000, 500 + line).rgb(), kWhite);
}

// After setFontSize 20 the pen moves by a 20-point line, not by the previous size's.
TEST_F(Raster, LineHeightFollowsTheFontSize) {
  d.setFontSize(12);
  const float small = surface.lineHeight();
  d.setFontSize(20);
  d.plotPoint(Corner::Absolute, 7000, 500);
  d.printLine("完成おめでとう");
  const float big = d.pen().y - 500;
  EXPECT_EQ(big, surface.lineHeight());
  EXPECT_NEAR(big / small, 20.0 / 12.0, 0.2);
}

// Drawing beyond the surface is clipped without error and touches nothing inside.
TEST_F(Raster, DrawingOutsideIsClipped) {
  const QImage before = surface.toImage();
  d.fillBox(Corner::Absolute, -5000, -5000, Corner::Absolute, -10, -10, 15);
  d.fillBox(Corner::Absolute, 1e9f, 1e9f, Corner::Relative, 350, 350, 15);
  d.plotPoint(Corner::Absolute, -1, 1e9f);
  d.plotPoint(Corner::Absolute, 1e30f, -1e30f);
  d.printLine("置き方の番号は");
  EXPECT_EQ(surface.toImage(), before);
  d.fillBox(Corner::Absolute, -5000, -5000, Corner::Absolute, 15, 15, 15);
  EXPECT_EQ(surface.pixel(QPoint(0, 0)), kWhite);
}

// Flushing reports only what was drawn since the last flush: a cursor bar is a small rectangle.
TEST_F(Raster, FlushReportsOnlyTheRectangleDrawn) {
  d.fillBox(Corner::Absolute, 0, 0, Corner::Absolute, 15000, 9000, 0);
  (void)surface.takeDirty();
  QRect flushed;
  surface.setFlushHandler([&](const QRect& r) { flushed = r; });
  d.fillBox(Corner::Absolute, 3750 + 28.0f / 3, 550 + 28.0f / 3, Corner::Relative, 322, 28, 15);
  d.refresh();
  EXPECT_TRUE(flushed.contains(QPoint(260, 38)));
  EXPECT_LE(flushed.width() * flushed.height(), 30 * 5);
  flushed = QRect();
  d.refresh();
  EXPECT_TRUE(flushed.isNull());  // nothing new drawn: nothing to put on the screen
}

// On a screen with two device pixels a logical pixel, the image has twice the resolution and
// a cell covers twice the pixels each way, so edges and text stay crisp.
TEST(RasterHiDpi, ImageIsInDevicePixels) {
  qt::RasterSurface surface(QSize(1100, 700), 96, 2);
  gfx::Drawing d(surface);
  EXPECT_EQ(surface.deviceSize(), QSize(2200, 1400));
  d.fillBox(Corner::Absolute, 3750, 900, Corner::Relative, 350, -350, 1);
  int blue = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 450; x < 600; ++x) blue += surface.pixel(QPoint(x, y)) == kBlue;
  EXPECT_EQ(blue, 48 * 48);
  EXPECT_EQ(surface.devicePixel(3750, 550), QPoint(500, 73));
}

// Growing keeps what was drawn: the surface grown to a larger window, and the pixels grown to
// hold a box drawn far from the first, near the new bottom-right corner.
TEST_F(Raster, GrowingKeepsTheContent) {
  d.fillBox(Corner::Absolute, 3750, 900, Corner::Relative, 350, -350, 1);
  surface.ensureCovers(QSize(3000, 2000));
  EXPECT_EQ(surface.deviceSize(), QSize(3000, 2000));
  EXPECT_EQ(count(kBlue), 24 * 24);
  d.fillBox(Corner::Absolute, 43500, 28500, Corner::Relative, 350, -350, 1);
  EXPECT_EQ(count(kBlue), 2 * 24 * 24);
  EXPECT_EQ(surface.pixel(QPoint(250, 37)), kBlue);
  EXPECT_EQ(surface.pixel(QPoint(2923, 1900)), kBlue);
  surface.ensureCovers(QSize(10, 10));  // never shrinks
  EXPECT_EQ(surface.deviceSize(), QSize(3000, 2000));
}

}  // namespace

// The surface only fills black where something was drawn before; after any mix of boxes and
// points in any colours, black ones among them, the image is exactly what filling every box
// whole would give.
TEST(RasterInk, BlackBoxesClearExactlyWhatFillingWholeWould) {
  qt::RasterSurface surface(QSize(300, 200), 96, 1);
  QImage expected(surface.deviceSize(), QImage::Format_RGB32);
  expected.fill(Qt::black);
  std::mt19937 random(11);
  const auto coordinate = [&](int most) {
    return static_cast<float>(std::uniform_int_distribution<int>(-300, most * 15 + 300)(random));
  };
  for (int step = 0; step < 3000; ++step) {
    const bool black = std::uniform_int_distribution<int>(0, 1)(random) == 0;
    const int index = black ? 0 : std::uniform_int_distribution<int>(1, 15)(random);
    const gfx::Rgb colour = gfx::palette[static_cast<std::size_t>(index)];
    const QRgb value = qRgb(colour.r, colour.g, colour.b);
    if (std::uniform_int_distribution<int>(0, 4)(random) == 0) {
      const float x = coordinate(300), y = coordinate(200);
      surface.setPixel(x, y, colour);
      const QPoint p = surface.devicePixel(x, y);
      if (expected.rect().contains(p)) expected.setPixel(p, value);
    } else {
      const float x1 = coordinate(300), y1 = coordinate(200), x2 = coordinate(300),
                  y2 = coordinate(200);
      surface.fillRect(x1, y1, x2, y2, colour);
      const QRect box(surface.devicePixel(std::min(x1, x2), std::min(y1, y2)),
                      surface.devicePixel(std::max(x1, x2), std::max(y1, y2)));
      QPainter(&expected).fillRect(box & expected.rect(), value);
    }
    ASSERT_EQ(surface.toImage(), expected) << "after step " << step;
  }
}

// A line written again is laid over the image from the pixels it was drawn in before: at any
// device pixel ratio and any fraction of a pixel, over black and over the white point that
// starts every message line, the result is exactly what drawing it again gives.
TEST(RasterKeptLines, AreExactlyWhatDrawingAgainGives) {
  const char* const lines[] = {" 3番号が押されました", "完成おめでとう", "別の番号を選んでください",
                               " 同じ色板は２枚までです", " 16 "};
  for (const double ratio : {1.0, 1.25, 1.5, 2.0}) {
    for (const float shift : {0.0f, 3.0f, 7.5f, 11.0f}) {
      for (const char* line : lines) {
        qt::RasterSurface once(QSize(900, 200), 96, ratio), twice(QSize(900, 200), 96, ratio);
        gfx::Drawing d1(once), d2(twice);
        const float x = 7000 + shift, y = 500 + shift;
        for (gfx::Drawing* d : {&d1, &d2}) {
          d->setFontSize(12);
          d->plotPoint(Corner::Absolute, x, y);
          d->printLine(line);
        }
        // The second writing over the same ground: the area cleared, its white point set again.
        d2.fillBox(Corner::Absolute, 6000, 400, Corner::Absolute, 12000, 1200, 0);
        d2.plotPoint(Corner::Absolute, x, y);
        d2.printLine(line);
        ASSERT_EQ(twice.toImage(), once.toImage())
            << line << " at ratio " << ratio << ", shifted by " << shift;
      }
    }
  }
}

// A line written again over a board's colour, or a grey, is drawn as the first writing draws
// it: its kept pixels are laid over black and white alone. Each case clears the first writing,
// puts a box under part of the line, writes the line again, and compares the result with a
// surface that writes the line once over the same box.
TEST(RasterKeptLines, OverColoursAreDrawnAsAtTheFirstWriting) {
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
      qt::RasterSurface again(QSize(900, 200), 96, ratio), once(QSize(900, 200), 96, ratio);
      gfx::Drawing d1(again), d2(once);
      d1.setFontSize(12);
      d1.plotPoint(Corner::Absolute, x, y);
      d1.printLine("完成おめでとう");
      d1.fillBox(Corner::Absolute, 6000, 0, Corner::Absolute, 12000, 1200, 0);
      for (gfx::Drawing* d : {&d1, &d2}) {
        d->setFontSize(12);
        d->fillBox(Corner::Absolute, under.left, 0, Corner::Absolute, under.right, 1200,
                   under.colour);
        d->plotPoint(Corner::Absolute, x, y);
        d->printLine("完成おめでとう");
      }
      EXPECT_EQ(support::imageDifference(again.toImage(), once.toImage()), "")
          << under.what << " at ratio " << ratio;
    }
  }
}

namespace {

const QSize kEightK(7680, 4320);

// A screen-sized picture in palette entries, a byte a pixel, beside the surface it checks.
struct PalettePicture {
  QImage image;
  explicit PalettePicture(QSize size) : image(size, QImage::Format_Indexed8) {
    QList<QRgb> colours;
    for (const gfx::Rgb c : gfx::palette) colours.push_back(qRgb(c.r, c.g, c.b));
    image.setColorTable(colours);
    image.fill(0);
  }
  void fill(const QRect& r, int index) {
    const QRect cut = r & image.rect();
    for (int y = cut.top(); y <= cut.bottom(); ++y) {
      std::memset(image.scanLine(y) + cut.left(), index, static_cast<std::size_t>(cut.width()));
    }
  }
};

// Empty when the surface reads exactly as `expected` everywhere; compared in bands, so that no
// second picture of the whole surface is made.
std::string surfaceDifference(const qt::RasterSurface& surface, const PalettePicture& expected) {
  constexpr int kBand = 256;
  const QImage& all = expected.image;
  for (int top = 0; top < all.height(); top += kBand) {
    const QRect band(0, top, all.width(), std::min(kBand, all.height() - top));
    const QImage got = surface.toImage(band),
                 want = all.copy(band).convertToFormat(QImage::Format_RGB32);
    if (got != want) {
      return "in rows " + std::to_string(top) + " on: " + support::imageDifference(got, want);
    }
  }
  return {};
}

}  // namespace

// On a surface as large as a 7680 x 4320 screen, boxes and points in any colour, black ones
// among them, drawn anywhere from the top-left corner to past the bottom-right one, read back
// exactly as filling every box whole gives, and black wherever nothing is left.
TEST(RasterLargeScreen, DrawsAndErasesAnywhereReadBackExactly) {
  qt::RasterSurface surface(kEightK, 96, 1);
  PalettePicture expected(kEightK);
  ASSERT_EQ(surfaceDifference(surface, expected), "");
  std::mt19937 random(5);
  const auto uniform = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  for (int step = 1; step <= 1200; ++step) {
    const int index = uniform(0, 1) == 0 ? 0 : uniform(1, 15);
    const gfx::Rgb colour = gfx::palette[static_cast<std::size_t>(index)];
    const auto x = static_cast<float>(uniform(-300, kEightK.width() * 15 + 300)),
               y = static_cast<float>(uniform(-300, kEightK.height() * 15 + 300));
    if (uniform(0, 4) == 0) {
      surface.setPixel(x, y, colour);
      expected.fill(QRect(surface.devicePixel(x, y), QSize(1, 1)), index);
    } else {
      // Boxes of up to 400 pixels each way; now and then a black one over a tenth of the screen.
      const int reach = index == 0 && step % 40 == 0 ? 35000 : 6000;
      const auto x2 = x + static_cast<float>(uniform(-reach, reach)),
                 y2 = y + static_cast<float>(uniform(-reach, reach));
      surface.fillRect(x, y, x2, y2, colour);
      expected.fill(QRect(surface.devicePixel(std::min(x, x2), std::min(y, y2)),
                          surface.devicePixel(std::max(x, x2), std::max(y, y2))),
                    index);
    }
    if (step % 300 == 0) {
      ASSERT_EQ(surfaceDifference(surface, expected), "") << "after " << step;
    }
  }
  surface.fillRect(0, 0, kEightK.width() * 15, kEightK.height() * 15, gfx::palette[0]);
  expected.fill(expected.image.rect(), 0);
  EXPECT_EQ(surfaceDifference(surface, expected), "") << "after erasing the whole screen";
}

// A line written again far from the top-left corner, where nothing was drawn yet, or across the
// edge of what was drawn, comes out exactly as its first writing at that place.
TEST(RasterLargeScreen, LinesWrittenAgainAnywhereAreAsAtTheirFirstWriting) {
  struct Place {
    const char* what;
    float x, y;  // twips; whole pixels, as is the first writing, so that its pixels are kept
  };
  const Place places[] = {{"far from anything drawn", 15 * 3467, 15 * 2034},
                          {"across the lower edge of what was drawn", 15 * 507, 15 * 245},
                          {"across its right edge", 15 * 717, 15 * 154}};
  for (const Place& place : places) {
    qt::RasterSurface again(kEightK, 96, 1), once(kEightK, 96, 1);
    gfx::Drawing d1(again), d2(once);
    d1.setFontSize(12);
    d1.plotPoint(Corner::Absolute, 15 * 467, 15 * 34);
    d1.printLine("完成おめでとう");
    for (gfx::Drawing* d : {&d1, &d2}) {
      d->setFontSize(12);
      d->plotPoint(Corner::Absolute, place.x, place.y);
      d->printLine("完成おめでとう");
    }
    const QPoint at = again.devicePixel(place.x, place.y);
    const QRect around(at - QPoint(20, 20), QSize(200, 60));
    EXPECT_EQ(support::imageDifference(again.toImage(around), once.toImage(around)), "")
        << place.what;
  }
}
