// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Texts drawn by GDI into the window's image, and the image put on the window.
#include "win32/gdi_text.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "win32/wide_text.h"
#include "win32/window_font.h"

namespace win32 {

namespace {

// Bounded: the game writes a few dozen lines a size. The bound only guards against a flood.
constexpr std::size_t kMaxLines = 256;

int whole(double v) { return static_cast<int>(std::floor(v)); }

BITMAPINFO topDown(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // row 0 first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

}  // namespace

GdiText::GdiText() : dc_(CreateCompatibleDC(nullptr)) {
  SetBkMode(dc_, TRANSPARENT);
  SetTextAlign(dc_, TA_TOP | TA_LEFT | TA_NOUPDATECP);
}

// A DC lets go of what is selected into it as it goes; then it can all be deleted.
GdiText::~GdiText() {
  if (scratch_) SelectObject(dc_, firstBitmap_);
  DeleteDC(dc_);
  if (scratch_) DeleteObject(scratch_);
  for (const auto& [points, f] : fonts_) DeleteObject(f);
}

void GdiText::setGrid(const gfx::PixelGrid& grid) {
  const auto dpi = static_cast<unsigned>(std::lround(grid.dpi() * grid.ratio()));
  if (dpi == dpi_) return;
  dpi_ = dpi;
  SelectObject(dc_, GetStockObject(SYSTEM_FONT));
  for (const auto& [points, f] : fonts_) DeleteObject(f);
  fonts_.clear();
  lines_.clear();
}

HFONT GdiText::font(double points) {
  auto found = fonts_.find(points);
  if (found == fonts_.end()) found = fonts_.emplace(points, createWindowFont(points, dpi_)).first;
  return found->second;
}

const GdiText::Line& GdiText::line(std::string_view text, double points) {
  auto& lines = lines_[points];
  if (const auto found = lines.find(text); found != lines.end()) return found->second;
  if (lines.size() >= kMaxLines) lines.clear();
  Line l{widen(text), 0};
  SelectObject(dc_, font(points));
  SIZE extent{};
  GetTextExtentPoint32W(dc_, l.wide.c_str(), static_cast<int>(l.wide.size()), &extent);
  l.advance = extent.cx;
  return lines.emplace(std::string(text), std::move(l)).first->second;
}

double GdiText::advance(std::string_view text, double points) { return line(text, points).advance; }

double GdiText::lineHeight(double points) { return lineHeightInEms() * points * dpi_ / 72.0; }

void GdiText::reserve(int width, int height) {
  if (width <= scratchWidth_ && height <= scratchHeight_) return;
  scratchWidth_ = std::max(width, scratchWidth_);
  scratchHeight_ = std::max(height, scratchHeight_);
  const BITMAPINFO info = topDown(scratchWidth_, scratchHeight_);
  void* bits = nullptr;
  HBITMAP made = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ before = SelectObject(dc_, made);
  if (scratch_) {
    DeleteObject(scratch_);
  } else {
    firstBitmap_ = before;
  }
  scratch_ = made;
  bits_ = static_cast<std::uint32_t*>(bits);
}

void GdiText::drawText(const gfx::PixelView& view, double x, double y, std::string_view text,
                       double points, gfx::Rgb colour) {
  const Line& l = line(text, points);
  const gfx::PixelBox block =
      gfx::PixelBox{whole(x) - gfx::kGlyphOverhang, whole(y) - gfx::kGlyphOverhang,
                    whole(x + l.advance) + gfx::kGlyphOverhang,
                    whole(y + lineHeight(points)) + gfx::kGlyphOverhang} &
      gfx::PixelBox{0, 0, view.width - 1, view.height - 1};
  if (block.empty() || l.wide.empty()) return;
  reserve(block.width(), block.height());
  const auto scratchRow = [&](int r) { return bits_ + std::size_t(r) * scratchWidth_; };
  const auto viewRow = [&](int r) { return view.row(block.top + r) + block.left; };
  for (int r = 0; r < block.height(); ++r)
    std::memcpy(scratchRow(r), viewRow(r), std::size_t(block.width()) * 4);
  SelectObject(dc_, font(points));
  SetTextColor(dc_, RGB(colour.r, colour.g, colour.b));
  TextOutW(dc_, whole(x + 0.5) - block.left, whole(y + 0.5) - block.top, l.wide.c_str(),
           static_cast<int>(l.wide.size()));
  GdiFlush();  // the pixels are read directly next
  // GDI may clear the byte above the colour; the image keeps it at 0xff.
  for (int r = 0; r < block.height(); ++r)
    std::transform(scratchRow(r), scratchRow(r) + block.width(), viewRow(r),
                   [](std::uint32_t p) { return p | gfx::kBlackPixel; });
}

void showPixels(HDC dc, const RECT& area, const gfx::PixelView& image) {
  const RECT all{0, 0, image.width, image.height};
  RECT shown{};
  if (IntersectRect(&shown, &area, &all)) {
    // Only the rows shown, from the first of them: no question where a top-down image starts.
    // Under wine StretchDIBits at the same size copies as fast as BitBlt from a DIB section, and
    // SetDIBitsToDevice a little slower.
    const int width = shown.right - shown.left, height = shown.bottom - shown.top;
    const BITMAPINFO info = topDown(image.stride, height);
    StretchDIBits(dc, shown.left, shown.top, width, height, shown.left, 0, width, height,
                  image.row(shown.top), &info, DIB_RGB_COLORS, SRCCOPY);
  }
  // Beyond the image: the strip to its right, then the strip below it.
  const auto black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  const RECT right{std::max(area.left, all.right), area.top, area.right, area.bottom};
  if (right.left < right.right && right.top < right.bottom) FillRect(dc, &right, black);
  const RECT below{area.left, std::max(area.top, all.bottom), std::min(area.right, all.right),
                   area.bottom};
  if (below.left < below.right && below.top < below.bottom) FillRect(dc, &below, black);
}

}  // namespace win32
