// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The window's image with GDI's texts: twips to pixels at every DPI, clipping, texts as GDI draws
// them whether drawn or kept, the same picture drawn anew at another DPI, crisp boxes, lines of
// the same twips at every DPI, and the image put on the window.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "fakes/fake_window.h"
#include "game/layout.h"
#include "gfx/drawing.h"
#include "input/session.h"
#include "support/case_name.h"
#include "win32/gdi_text.h"
#include "win32/wide_text.h"
#include "win32/window_font.h"

namespace {

using gfx::Corner;

constexpr std::uint32_t kBlack = 0xff000000, kBlue = 0xff000080, kWhite = 0xffffffff;

// The window's image at `dpi`, its texts drawn by GDI.
struct Image {
  explicit Image(unsigned dpi)
      : surface(game::kDrawnRight, game::kDrawnBottom, gfx::PixelGrid(dpi, 1), text) {}

  POINT at(float x, float y) const {
    const auto [px, py] = surface.devicePixel(x, y);
    return {px, py};
  }
  std::uint32_t pixel(POINT p) const { return surface.pixel(p.x, p.y); }

  win32::GdiText text;
  gfx::PixelSurface surface;
};

int count(const gfx::PixelSurface& s, std::uint32_t colour) {
  int n = 0;
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x) n += s.pixel(x, y) == colour;
  return n;
}

std::vector<std::uint32_t> pixelsOf(const gfx::PixelSurface& s) {
  std::vector<std::uint32_t> out;
  for (int y = 0; y < s.height(); ++y)
    out.insert(out.end(), s.pixels().row(y), s.pixels().row(y) + s.width());
  return out;
}

struct Mapping {
  const char* rule;
  unsigned dpi;
  RECT cell;  // frame cell (1, 1), (3750, 550)-(4100, 900) twips, edges included
};

void PrintTo(const Mapping& m, std::ostream* os) { *os << m.rule; }

class TwipsToPixels : public ::testing::TestWithParam<Mapping> {};

// A point lies in pixel floor(twips * dpi / 1440 + 0.5), and a box covers the pixels of both of
// its corners and all between.
TEST_P(TwipsToPixels, ABoxCoversThePixelsOfBothCorners) {
  const Mapping& m = GetParam();
  Image i(m.dpi);
  gfx::Drawing d(i.surface);
  d.fillBox(Corner::Absolute, 3750, 900, Corner::Relative, 350, -350, 1);
  const LONG width = m.cell.right - m.cell.left + 1, height = m.cell.bottom - m.cell.top + 1;
  EXPECT_EQ(count(i.surface, kBlue), width * height);
  EXPECT_EQ(i.surface.pixel(m.cell.left, m.cell.top), kBlue);
  EXPECT_EQ(i.surface.pixel(m.cell.right, m.cell.bottom), kBlue);
  EXPECT_EQ(i.surface.pixel(m.cell.right + 1, m.cell.bottom), kBlack);
  EXPECT_EQ(i.surface.pixel(m.cell.left, m.cell.top - 1), kBlack);
}

INSTANTIATE_TEST_SUITE_P(
    AtEveryScale, TwipsToPixels,
    ::testing::Values(Mapping{"100 percent, 15 twips a pixel", 96, {250, 37, 273, 60}},
                      Mapping{"125 percent, 12 twips a pixel", 120, {313, 46, 342, 75}},
                      Mapping{"150 percent, 10 twips a pixel", 144, {375, 55, 410, 90}},
                      Mapping{"200 percent, 7.5 twips a pixel", 192, {500, 73, 547, 120}}),
    support::NameByRule{});

// The image covers what the game draws, up to (15000, 7900) twips, at every DPI, and texts drawn
// anywhere else, however far or strange the numbers, are clipped without harm.
TEST(GdiText, TheImageCoversTheDrawnAreaAndTextsAreClipped) {
  for (unsigned dpi : {96u, 144u, 192u}) {
    Image i(dpi);
    const POINT corner = i.at(15000, 7900);
    EXPECT_GT(i.surface.width(), corner.x) << dpi;
    EXPECT_GT(i.surface.height(), corner.y) << dpi;
    const float strange[] = {-1e30f, -20000, 1e9f, 1e30f, NAN, INFINITY};
    for (float v : strange) {
      i.surface.drawText(v, v, "置き方の番号は", {255, 255, 255});
      i.surface.drawText(14990, v, "置き方の番号は", {255, 255, 255});
      i.surface.drawText(14990, 7890, "置き方の番号は", {255, 255, 255});
    }
    for (int x = 0; x < i.surface.width(); ++x)
      ASSERT_EQ(i.surface.pixel(x, 0), kBlack) << dpi << " dpi, the top row at " << x;
  }
}

// Black boxes fill only the tiles that may hold ink: the picture comes out as filling every
// pixel of every box would make it.
TEST(GdiText, BlackBoxesOverInkedTilesLeaveWhatFullFillsLeave) {
  Image i(144);
  gfx::PixelSurface& s = i.surface;
  std::vector<std::uint32_t> expected(std::size_t(s.width()) * s.height(), kBlack);
  std::mt19937 random(5);
  const gfx::Rgb colours[] = {{0, 0, 0}, {0, 0, 128}, {255, 255, 255}, {0, 0, 0}};
  for (int n = 0; n < 400; ++n) {
    std::uniform_real_distribution<float> x(-100, 15100), y(-100, 8000);
    const float x1 = x(random), y1 = y(random), x2 = x1 + x(random) / 8, y2 = y1 + y(random) / 8;
    const gfx::Rgb c = colours[n % 4];
    s.fillRect(x1, y1, x2, y2, c);
    const gfx::PixelBox b = s.grid().deviceBox(x1, y1, x2, y2);
    for (int py = std::max(0, b.top); py <= std::min(b.bottom, s.height() - 1); ++py)
      for (int px = std::max(0, b.left); px <= std::min(b.right, s.width() - 1); ++px)
        expected[std::size_t(py) * s.width() + px] = gfx::pixelOf(c);
  }
  EXPECT_EQ(pixelsOf(s), expected);
}

// The pixels GDI draws for white text at (0, 0) on a plain DIB of `background`, the byte above
// the colour set as the image keeps it.
std::vector<std::uint32_t> gdiText(const char* text, double points, unsigned dpi, int width,
                                   int height, std::uint32_t background) {
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  HDC dc = CreateCompatibleDC(nullptr);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  auto* pixels = static_cast<std::uint32_t*>(bits);
  std::fill(pixels, pixels + width * height, background & 0xffffff);
  HFONT font = win32::createWindowFont(points, dpi);
  HGDIOBJ oldFont = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  const std::wstring wide = win32::widen(text);
  TextOutW(dc, 0, 0, wide.c_str(), int(wide.size()));
  GdiFlush();
  std::vector<std::uint32_t> out;
  for (int n = 0; n < width * height; ++n) out.push_back(pixels[n] | kBlack);
  SelectObject(dc, oldFont);
  SelectObject(dc, oldBitmap);
  DeleteObject(font);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return out;
}

// The pixels of the image from `at` on, width x height.
std::vector<std::uint32_t> block(const gfx::PixelSurface& s, POINT at, int width, int height) {
  std::vector<std::uint32_t> out;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) out.push_back(s.pixel(at.x + x, at.y + y));
  return out;
}

// A text comes out as GDI draws it at the nearest whole pixel, the first time and from its kept
// pixels later, over black and over white alike; over a colour GDI blends it as it would on
// the window.
TEST(GdiText, TextsComeOutAsGdiDrawsThem) {
  const char* line = " 3番号が押されました";
  Image i(96);
  i.surface.setFontSize(12);
  i.surface.fillRect(7000, 2500, 11000, 3000, {255, 255, 255});
  i.surface.fillRect(7000, 3000, 11000, 3500, {0, 0, 128});
  const float ys[] = {500, 1000, 1500, 2600, 3100};
  for (float y : ys) i.surface.drawText(7000, y, line, {255, 255, 255});
  constexpr int kWidth = 200, kHeight = 20;
  const struct {
    float y;
    std::uint32_t background;
  } cases[] = {{500, kBlack}, {1000, kBlack}, {1500, kBlack}, {2600, kWhite}, {3100, kBlue}};
  for (const auto& c : cases) {
    EXPECT_EQ(block(i.surface, i.at(7000, c.y), kWidth, kHeight),
              gdiText(line, 12, 96, kWidth, kHeight, c.background))
        << "the line at y = " << c.y;
  }
}

// A text reaches as far as GDI's extent of it, in twips, and its glyphs touch nothing beyond its
// cell and the overhang allowed round it; every pixel keeps its byte above the colour.
TEST(GdiText, ATextReachesAsFarAsGdiMeasuresIt) {
  Image i(96);
  i.surface.fillRect(0, 0, 15000, 7900, {0, 0, 128});
  i.surface.setFontSize(20);
  const float advance = i.surface.drawText(7000, 3000, "置き方の番号は", {255, 255, 255});
  HDC dc = CreateCompatibleDC(nullptr);
  HFONT font = win32::createWindowFont(20, 96);
  const HGDIOBJ before = SelectObject(dc, font);
  const std::wstring wide = win32::widen("置き方の番号は");
  SIZE extent{};
  GetTextExtentPoint32W(dc, wide.c_str(), int(wide.size()), &extent);
  SelectObject(dc, before);
  DeleteObject(font);
  DeleteDC(dc);
  EXPECT_FLOAT_EQ(advance, extent.cx * 15.0f);

  const POINT start = i.at(7000, 3000);
  const int reach = gfx::kGlyphOverhang;
  const int right = start.x + extent.cx + reach,
            bottom = start.y + int(std::ceil(i.surface.lineHeight() / 15)) + reach;
  int inked = 0;
  for (int y = 0; y < i.surface.height(); ++y) {
    for (int x = 0; x < i.surface.width(); ++x) {
      const std::uint32_t p = i.surface.pixel(x, y);
      ASSERT_EQ(p >> 24, 0xffu) << x << ", " << y;
      const bool inCell = x >= start.x - reach && x <= right && y >= start.y - reach && y <= bottom;
      if (p != kBlue && !(x > i.at(15000, 0).x || y > i.at(0, 7900).y)) {
        ASSERT_TRUE(inCell) << "a glyph's pixel at " << x << ", " << y;
        ++inked;
      }
    }
  }
  EXPECT_GT(inked, 100);
}

// The game played at one DPI and carried to another shows the very pixels of the same game
// played at the other from the start: boxes, lines, texts and the message in force.
TEST(GdiText, AnotherDpiShowsWhatThatDpiWouldHaveDrawn) {
  const unsigned pairs[][2] = {{96, 144}, {144, 96}, {96, 192}, {192, 120}};
  for (const auto& [from, to] : pairs) {
    Image carried(from), fresh(to);
    fakes::FakeWindow window;
    input::Session a(carried.surface, window), b(fresh.surface, window);
    a.Form_Load();
    b.Form_Load();
    for (int n : {4, 10, 1, 3, 14}) {
      for (input::Session* s : {&a, &b}) {
        s->choose(n);
        s->Timer1_Timer();
      }
    }
    carried.surface.setGrid(gfx::PixelGrid(to, 1));
    a.redraw();
    EXPECT_TRUE(pixelsOf(carried.surface) == pixelsOf(fresh.surface))
        << from << " dpi carried to " << to;
  }
}

// At 100, 150 and 200 percent every pixel of the frame, board cells and cursor bar included, is
// one of the palette's colours: boxes land on whole pixels, nothing is scaled or smoothed.
TEST(GdiText, BoxesAreCrispAtEveryScale) {
  for (unsigned dpi : {96u, 144u, 192u}) {
    Image i(dpi);
    fakes::FakeWindow window;
    input::Session s(i.surface, window);
    s.Form_Load();
    for (int n : {4, 10, 14}) s.choose(n);
    s.Timer1_Timer();
    const POINT a = i.at(3694, 494), b = i.at(6606, 1656);
    for (int y = a.y; y <= b.y; ++y) {
      for (int x = a.x; x <= b.x; ++x) {
        const std::uint32_t p = i.surface.pixel(x, y);
        const gfx::Rgb c{std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p)};
        ASSERT_NE(gfx::paletteIndexOf(c), -1) << dpi << " dpi, pixel " << x << ", " << y;
      }
    }
    // The white border is 56 twips a side: as many pixels as its edges map to.
    const int row = i.at(0, 1000).y;
    EXPECT_EQ(i.surface.pixel(i.at(3750, 0).x - 1, row), kWhite) << dpi;
    EXPECT_EQ(i.surface.pixel(i.at(3694, 0).x, row), kWhite) << dpi;
    EXPECT_EQ(i.surface.pixel(i.at(3694, 0).x - 1, row), kBlack) << dpi;
  }
}

// Taller sizes make taller lines, a line measures the same twips at every DPI, and the face is
// the window's or one of its stand-ins, installed: what the texts are drawn in is what the window
// asked for.
TEST(GdiText, LinesFollowTheSizeInTheResolvedFace) {
  Image i(96);
  i.surface.setFontSize(12);
  const float at12 = i.surface.lineHeight();
  i.surface.setFontSize(20);
  const float at20 = i.surface.lineHeight();
  EXPECT_GT(at12, 12 * 20.0f);
  EXPECT_GT(at20, at12 * 1.5f);
  for (unsigned dpi : {120u, 144u, 192u}) {
    Image other(dpi);
    other.surface.setFontSize(12);
    EXPECT_NEAR(other.surface.lineHeight(), at12, 0.01f) << dpi;
  }

  const std::wstring& face = win32::windowFace();
  HDC dc = CreateCompatibleDC(nullptr);
  HFONT font = win32::createWindowFont(12, 96);
  HGDIOBJ old = SelectObject(dc, font);
  wchar_t used[LF_FACESIZE] = {};
  GetTextFaceW(dc, LF_FACESIZE, used);
  SelectObject(dc, old);
  DeleteObject(font);
  DeleteDC(dc);
  EXPECT_EQ(std::wstring(used), face);
}

// The window shows the part of the image it repaints, pixel for pixel, wherever that part lies,
// and black beyond the image.
TEST(GdiText, TheWindowShowsThePixelsItRepaints) {
  Image i(96);
  fakes::FakeWindow window;
  input::Session s(i.surface, window);
  s.Form_Load();
  s.choose(3);
  const gfx::PixelView image = i.surface.pixels();
  const int width = image.width + 40, height = image.height + 30;
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  HDC dc = CreateCompatibleDC(nullptr);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ before = SelectObject(dc, bitmap);
  const auto* shown = static_cast<const std::uint32_t*>(bits);
  const RECT areas[] = {{200, 30, 500, 200}, {0, 0, width, height}, {450, 480, width, height}};
  for (const RECT& area : areas) {
    std::fill_n(static_cast<std::uint32_t*>(bits), width * height, 0x123456u);
    win32::showPixels(dc, area, image);
    GdiFlush();
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const bool painted = x >= area.left && x < area.right && y >= area.top && y < area.bottom;
        const std::uint32_t expected = !painted                              ? 0x123456u
                                       : x < image.width && y < image.height ? image.row(y)[x]
                                                                             : kBlack;
        ASSERT_EQ(shown[y * width + x] & 0xffffff, expected & 0xffffff)
            << "pixel " << x << ", " << y << " painting " << area.left << ", " << area.top;
      }
    }
  }
  SelectObject(dc, before);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

}  // namespace
