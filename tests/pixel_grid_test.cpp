// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The pixel grid: twips to device pixels at every DPI and ratio, boxes of whole pixels, and
// twips to logical pixels and back.
#include "gfx/pixel_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/case_name.h"

namespace {

using gfx::PixelBox;
using gfx::PixelGrid;

struct Point {
  const char* rule;
  double dpi, ratio;
  double twips;
  int device;
};

void PrintTo(const Point& p, std::ostream* os) { *os << p.rule; }

class TwipsToDevicePixels : public ::testing::TestWithParam<Point> {};

// A point lies in the device pixel nearest to twips * dpi / 1440 * ratio, halves going up.
TEST_P(TwipsToDevicePixels, APointLiesInTheNearestPixel) {
  const Point& p = GetParam();
  EXPECT_EQ(PixelGrid(p.dpi, p.ratio).toDevice(p.twips), p.device);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    AtEveryScale, TwipsToDevicePixels,
    ::testing::Values(Point{"96 dpi, 15 twips a pixel", 96, 1, 3750, 250},
                      Point{"the origin is pixel 0", 96, 1, 0, 0},
                      Point{"a half pixel goes up", 96, 1, 7.5, 1},
                      Point{"just short of a half stays", 96, 1, 7.49, 0},
                      Point{"a half pixel before the origin goes up to 0", 96, 1, -7.5, 0},
                      Point{"before the origin, the nearest pixel", 96, 1, -10, -1},
                      Point{"a fraction of a twip", 96, 1, 3750 + 28.0 / 3, 251},
                      Point{"120 dpi rounds 312.5 up", 120, 1, 3750, 313},
                      Point{"144 dpi, 10 twips a pixel", 144, 1, 3750, 375},
                      Point{"192 dpi, 7.5 twips a pixel", 192, 1, 3750, 500},
                      Point{"ratio 1.25 rounds 312.5 up", 96, 1.25, 3750, 313},
                      Point{"ratio 1.5", 96, 1.5, 7900, 790}, Point{"ratio 2", 96, 2, 15000, 2000},
                      Point{"not a number lies far off before the origin", 96, 1, kNaN,
                            -1000000000},
                      Point{"infinity stays a billion pixels away", 96, 2, kInfinity, 1000000000},
                      Point{"minus infinity too", 96, 2, -kInfinity, -1000000000},
                      Point{"a huge number too", 192, 1, 1e30, 1000000000}),
    support::NameByRule{});

// Windows scales the DPI itself where Qt and the browser keep 96 dpi and scale by a ratio: both
// put every point on the same device pixel, so that the editions' pictures match pixel for
// pixel at every scale.
TEST(PixelGrid, AScaledDpiAndARatioAgreeOnEveryPixel) {
  for (const double scale : {1.25, 1.5, 2.0}) {
    const PixelGrid windows(96 * scale, 1), desktop(96, scale);
    for (int twips = -2000; twips <= 40000; ++twips) {
      for (const float fraction : {0.0f, 0.5f, 1.0f / 3, 2.0f / 3, 28.0f / 3}) {
        const float x = static_cast<float>(twips) + fraction;
        ASSERT_EQ(windows.toDevice(x), desktop.toDevice(x)) << "scale " << scale << ", " << x;
      }
    }
  }
}

// A box covers the pixels of both its corners, given in any order, and all between: frame cell
// (1, 1), (3750, 550)-(4100, 900) twips, is 24 x 24 pixels at 96 dpi.
TEST(PixelGrid, ABoxHoldsBothCornersInAnyOrder) {
  const PixelGrid grid(96, 1);
  const PixelBox cell{250, 37, 273, 60};
  EXPECT_EQ(grid.deviceBox(3750, 550, 4100, 900), cell);
  EXPECT_EQ(grid.deviceBox(3750, 900, 4100, 550), cell);
  EXPECT_EQ(grid.deviceBox(4100, 900, 3750, 550), cell);
  EXPECT_EQ(cell.width(), 24);
  EXPECT_EQ(cell.height(), 24);
  // Cells side by side share the pixels of their common edge: no gap between them.
  EXPECT_EQ(grid.deviceBox(4100, 550, 4450, 900).left, cell.right);
  // A point is a box of one pixel.
  EXPECT_EQ(grid.deviceBox(3750, 550, 3750, 550), (PixelBox{250, 37, 250, 37}));
}

// Boxes meet in the pixels they share and join into the smallest box holding both; an empty box
// meets nothing and adds nothing.
TEST(PixelBox, MeetsAndJoins) {
  const PixelBox a{0, 0, 9, 9}, b{5, 5, 20, 7}, none;
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(a & b, (PixelBox{5, 5, 9, 7}));
  EXPECT_EQ(a | b, (PixelBox{0, 0, 20, 9}));
  EXPECT_TRUE((a & PixelBox{10, 0, 12, 9}).empty());
  EXPECT_TRUE((a & none).empty());
  EXPECT_EQ(a | none, a);
  EXPECT_EQ(none | b, b);
  EXPECT_FALSE((PixelBox{3, 3, 3, 3}).empty());
}

// Logical pixels are twips at the DPI alone, whatever the ratio, and come back to the same
// twips; windows and controls go on the nearest whole logical pixel.
TEST(PixelGrid, LogicalPixelsAndBack) {
  const PixelGrid css(96, 2), windows(120, 1);
  EXPECT_DOUBLE_EQ(css.toLogical(15000), 1000);
  EXPECT_DOUBLE_EQ(css.toTwips(1000), 15000);
  EXPECT_DOUBLE_EQ(windows.toTwips(windows.toLogical(7440)), 7440);
  EXPECT_DOUBLE_EQ(css.toDeviceExact(7000.5), 7000.5 / 15 * 2);
  EXPECT_EQ(css.toWholeLogical(855), 57);
  EXPECT_EQ(windows.toWholeLogical(855), 71);  // 71.25
  EXPECT_EQ(windows.toWholeLogical(450), 38);  // 37.5, halves away from zero
  EXPECT_EQ(windows.toWholeLogical(-450), -38);
}

}  // namespace
