// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The DIB-section surface: twips to pixels at every DPI, inclusive boxes, clipping, text through
// GDI and from kept lines alike, the same picture drawn anew at another DPI, and crisp boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "fakes/fake_window.h"
#include "game/game.h"
#include "gfx/drawing.h"
#include "support/case_name.h"
#include "support/full_game.h"
#include "win32/dib_surface.h"
#include "win32/wide_text.h"
#include "win32/window_font.h"

namespace {

using gfx::Corner;
using win32::DibSurface;

constexpr std::uint32_t kBlack = 0, kBlue = 0x000080, kWhite = 0xffffff;

int count(const DibSurface& s, std::uint32_t colour) {
  int n = 0;
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x) n += s.pixel(x, y) == colour;
  return n;
}

bool samePixels(const DibSurface& a, const DibSurface& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) return false;
  return true;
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
  DibSurface s(m.dpi);
  gfx::Drawing d(s);
  d.fillBox(Corner::Absolute, 3750, 900, Corner::Relative, 350, -350, 1);
  const LONG width = m.cell.right - m.cell.left + 1, height = m.cell.bottom - m.cell.top + 1;
  EXPECT_EQ(count(s, kBlue), width * height);
  EXPECT_EQ(s.pixel(m.cell.left, m.cell.top), kBlue);
  EXPECT_EQ(s.pixel(m.cell.right, m.cell.bottom), kBlue);
  EXPECT_EQ(s.pixel(m.cell.right + 1, m.cell.bottom), kBlack);
  EXPECT_EQ(s.pixel(m.cell.left, m.cell.top - 1), kBlack);
}

INSTANTIATE_TEST_SUITE_P(
    AtEveryScale, TwipsToPixels,
    ::testing::Values(Mapping{"100 percent, 15 twips a pixel", 96, {250, 37, 273, 60}},
                      Mapping{"125 percent, 12 twips a pixel", 120, {313, 46, 342, 75}},
                      Mapping{"150 percent, 10 twips a pixel", 144, {375, 55, 410, 90}},
                      Mapping{"200 percent, 7.5 twips a pixel", 192, {500, 73, 547, 120}}),
    support::NameByRule{});

// The image covers what the game draws, up to (15000, 7900) twips, at every DPI, and drawing
// anywhere else, however far or strange the numbers, is clipped without harm.
TEST(DibSurface, CoversTheDrawnAreaAndClipsTheRest) {
  for (unsigned dpi : {96u, 144u, 192u}) {
    DibSurface s(dpi);
    const POINT corner = s.devicePixel(15000, 7900);
    EXPECT_EQ(s.width(), corner.x + 1) << dpi;
    EXPECT_EQ(s.height(), corner.y + 1) << dpi;
    const float strange[] = {-1e30f, -20000, 1e9f, 1e30f, NAN, INFINITY};
    for (float v : strange) {
      s.fillRect(v, v, 20000, 20000, {0, 0, 128});
      s.fillRect(v, 0, 0, v, {0, 0, 0});
      s.setPixel(v, v, {255, 255, 255});
      s.drawText(v, v, "置き方の番号は", {255, 255, 255});
      s.drawText(14990, 7890, "置き方の番号は", {255, 255, 255});
    }
  }
}

// Black boxes fill only the tiles that may hold ink: the picture comes out as filling every
// pixel of every box would make it.
TEST(DibSurface, BlackBoxesOverInkedTilesLeaveWhatFullFillsLeave) {
  DibSurface s(144);
  std::vector<std::uint32_t> expected(std::size_t(s.width()) * s.height(), kBlack);
  std::mt19937 random(5);
  const gfx::Rgb colours[] = {{0, 0, 0}, {0, 0, 128}, {255, 255, 255}, {0, 0, 0}};
  for (int i = 0; i < 400; ++i) {
    std::uniform_real_distribution<float> x(-100, 15100), y(-100, 8000);
    const float x1 = x(random), y1 = y(random), x2 = x1 + x(random) / 8, y2 = y1 + y(random) / 8;
    const gfx::Rgb c = colours[i % 4];
    s.fillRect(x1, y1, x2, y2, c);
    const POINT a = s.devicePixel(std::min(x1, x2), std::min(y1, y2));
    const POINT b = s.devicePixel(std::max(x1, x2), std::max(y1, y2));
    for (int py = std::max(0L, a.y); py <= std::min(b.y, LONG(s.height() - 1)); ++py)
      for (int px = std::max(0L, a.x); px <= std::min(b.x, LONG(s.width() - 1)); ++px)
        expected[std::size_t(py) * s.width() + px] = (std::uint32_t{c.r} << 16) | (c.g << 8) | c.b;
  }
  for (int py = 0; py < s.height(); ++py)
    for (int px = 0; px < s.width(); ++px)
      ASSERT_EQ(s.pixel(px, py), expected[std::size_t(py) * s.width() + px]) << px << ", " << py;
}

// The pixels GDI draws for white text on a plain black DIB.
std::vector<std::uint32_t> gdiText(const char* text, double points, unsigned dpi, int width,
                                   int height, std::uint32_t background) {
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  HDC dc = CreateCompatibleDC(nullptr);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  auto* pixels = static_cast<std::uint32_t*>(bits);
  std::fill(pixels, pixels + width * height, background);
  HFONT font = win32::createWindowFont(points, dpi);
  HGDIOBJ oldFont = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(255, 255, 255));
  const std::wstring wide = win32::widen(text);
  TextOutW(dc, 0, 0, wide.c_str(), int(wide.size()));
  GdiFlush();
  std::vector<std::uint32_t> out(pixels, pixels + width * height);
  SelectObject(dc, oldFont);
  SelectObject(dc, oldBitmap);
  DeleteObject(font);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return out;
}

// The pixels of the surface from (x, y) on, width x height.
std::vector<std::uint32_t> block(const DibSurface& s, POINT at, int width, int height) {
  std::vector<std::uint32_t> out;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) out.push_back(s.pixel(at.x + x, at.y + y));
  return out;
}

// A line written again comes from its kept pixels; they are the pixels GDI draws, over black
// and over white alike. Over a colour GDI draws it as it is.
TEST(DibSurface, KeptLinesComeOutAsGdiDrawsThem) {
  const char* line = " 3番号が押されました";
  DibSurface s(96);
  gfx::Drawing d(s);
  s.setFontSize(12);
  s.fillRect(7000, 2500, 11000, 3000, {255, 255, 255});
  s.fillRect(7000, 3000, 11000, 3500, {0, 0, 128});
  const float ys[] = {500, 1000, 2600, 3100};
  for (float y : ys) s.drawText(7000, y, line, {255, 255, 255});
  constexpr int kWidth = 200, kHeight = 20;
  const struct {
    float y;
    std::uint32_t background;
  } cases[] = {{500, kBlack}, {1000, kBlack}, {2600, kWhite}, {3100, kBlue}};
  for (const auto& c : cases) {
    EXPECT_EQ(block(s, s.devicePixel(7000, c.y), kWidth, kHeight),
              gdiText(line, 12, 96, kWidth, kHeight, c.background))
        << "the line at y = " << c.y;
  }
}

// The game played at one DPI and carried to another shows the very pixels of the same game
// played at the other from the start: boxes, lines, texts and the message in force.
TEST(DibSurface, AnotherDpiShowsWhatThatDpiWouldHaveDrawn) {
  const unsigned pairs[][2] = {{96, 144}, {144, 96}, {96, 192}, {192, 120}};
  for (const auto& [from, to] : pairs) {
    DibSurface carried(from), fresh(to);
    fakes::FakeWindow window;
    game::Game a(carried, window), b(fresh, window);
    a.Form_Load();
    b.Form_Load();
    for (int n : {4, 10, 1, 0, 3, 14}) {
      a.繰り返し(std::int16_t(n));
      b.繰り返し(std::int16_t(n));
      a.cursor().Timer1_Timer();
      b.cursor().Timer1_Timer();
    }
    carried.setDpi(to);
    EXPECT_TRUE(samePixels(carried, fresh)) << from << " dpi carried to " << to;
  }
}

// At 100, 150 and 200 percent every pixel of the frame, board cells and cursor bar included, is
// one of the palette's colours: boxes land on whole pixels, nothing is scaled or smoothed.
TEST(DibSurface, BoxesAreCrispAtEveryScale) {
  for (unsigned dpi : {96u, 144u, 192u}) {
    DibSurface s(dpi);
    fakes::FakeWindow window;
    game::Game g(s, window);
    g.Form_Load();
    for (int n : {4, 10, 14}) g.繰り返し(std::int16_t(n));
    g.cursor().Timer1_Timer();
    const POINT a = s.devicePixel(3694, 494), b = s.devicePixel(6606, 1656);
    for (int y = a.y; y <= b.y; ++y) {
      for (int x = a.x; x <= b.x; ++x) {
        const std::uint32_t p = s.pixel(x, y);
        const gfx::Rgb c{std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p)};
        ASSERT_NE(gfx::paletteIndexOf(c), -1) << dpi << " dpi, pixel " << x << ", " << y;
      }
    }
    // The white border is 56 twips a side: as many pixels as its edges map to.
    EXPECT_EQ(s.pixel(s.devicePixel(3750, 550).x - 1, s.devicePixel(0, 1000).y), kWhite) << dpi;
    EXPECT_EQ(s.pixel(s.devicePixel(3694, 0).x, s.devicePixel(0, 1000).y), kWhite) << dpi;
    EXPECT_EQ(s.pixel(s.devicePixel(3694, 0).x - 1, s.devicePixel(0, 1000).y), kBlack) << dpi;
  }
}

// However long the game runs, the surface keeps no more operations than what shows needs.
TEST(DibSurface, KeepsFewOperationsHoweverLongTheGame) {
  DibSurface s(96);
  fakes::FakeWindow window;
  game::Game g(s, window);
  g.Form_Load();
  const std::size_t atStart = s.keptOperations();
  std::mt19937 random(3);
  for (int i = 0; i < 3000; ++i) {
    g.繰り返し(std::int16_t(std::uniform_int_distribution<int>(0, 16)(random)));
    g.cursor().Timer1_Timer();
  }
  for (int n : support::kFullGame) g.繰り返し(std::int16_t(n));
  EXPECT_LT(s.keptOperations(), atStart + 120);
}

// Taller sizes make taller lines, and the face is the window's or one of its stand-ins,
// installed: what the window's texts are drawn in is what it asked for.
TEST(DibSurface, LinesFollowTheSizeInTheResolvedFace) {
  DibSurface s(96);
  s.setFontSize(12);
  const float at12 = s.lineHeight();
  s.setFontSize(20);
  const float at20 = s.lineHeight();
  EXPECT_GT(at12, 12 * 20.0f);
  EXPECT_GT(at20, at12 * 1.5f);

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

}  // namespace
