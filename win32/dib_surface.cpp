// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Drawing into the window's DIB section.
#include "win32/dib_surface.h"

#include <algorithm>
#include <cstring>

#include "game/layout.h"
#include "win32/wide_text.h"
#include "win32/window_font.h"

namespace win32 {

namespace {

constexpr std::uint32_t kWhitePixel = 0x00ffffff;
// Room around a kept line for glyphs that overhang its cell.
constexpr int kRoom = 4;

std::uint32_t pixelValue(gfx::Rgb c) {
  return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

// Both loops are written for the vectoriser: no branch, no early exit, no aliasing. Adding one
// turns black into 1 and white into 0x01000000, both clear of the mask; any other colour, or a
// byte above the colour, leaves a bit set.
bool blackOrWhite(const std::uint32_t* __restrict pixels, int count) {
  std::uint32_t others = 0;
  for (int i = 0; i < count; ++i) others |= ((pixels[i] + 1) & 0x00fffffeu) | (pixels[i] >> 24);
  return others == 0;
}

// Over black a glyph's pixel is its own colour; over white it is white: the bits of both.
void lighten(std::uint32_t* __restrict pixels, const std::uint32_t* __restrict glyphs, int count) {
  for (int i = 0; i < count; ++i) pixels[i] |= glyphs[i];
}

// A black top-down 32-bit DIB section selected into a memory DC of its own.
struct Bitmap {
  HDC dc;
  HBITMAP bitmap;
  HGDIOBJ first;
  std::uint32_t* bits;
};

Bitmap blackBitmap(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down: row 0 first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  Bitmap b{};
  b.dc = CreateCompatibleDC(nullptr);
  void* bits = nullptr;
  b.bitmap = CreateDIBSection(b.dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  b.bits = static_cast<std::uint32_t*>(bits);  // a new DIB section is all zero: black
  b.first = SelectObject(b.dc, b.bitmap);
  SetBkMode(b.dc, TRANSPARENT);
  SetTextAlign(b.dc, TA_TOP | TA_LEFT | TA_NOUPDATECP);
  return b;
}

void release(Bitmap& b) {
  SelectObject(b.dc, b.first);
  DeleteObject(b.bitmap);
  DeleteDC(b.dc);
}

}  // namespace

DibSurface::DibSurface(unsigned dpi) : grid_(dpi, 1), points_(gfx::kDesignFontSize) { makeImage(); }

DibSurface::~DibSurface() { releaseImage(); }

void DibSurface::makeImage() {
  width_ = grid_.toDevice(game::kDrawnRight) + 1;
  height_ = grid_.toDevice(game::kDrawnBottom) + 1;
  Bitmap b = blackBitmap(width_, height_);
  dc_ = b.dc;
  bitmap_ = b.bitmap;
  firstBitmap_ = b.first;
  bits_ = b.bits;
  ink_ = gfx::InkTiles(width_, height_);
}

void DibSurface::releaseImage() {
  Bitmap b{dc_, bitmap_, firstBitmap_, bits_};
  release(b);
  for (auto& [points, f] : fonts_) DeleteObject(f.handle);
  fonts_.clear();
  font_ = nullptr;
  lines_.clear();
}

const DibSurface::Font& DibSurface::font() const {
  if (font_) return *font_;
  auto found = fonts_.find(points_);
  if (found == fonts_.end()) {
    HFONT handle = createWindowFont(points_, dpi());
    const HGDIOBJ before = SelectObject(dc_, handle);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc_, &metrics);
    SelectObject(dc_, before);
    found = fonts_.emplace(points_, Font{handle, static_cast<int>(metrics.tmHeight)}).first;
  }
  font_ = &found->second;
  return *font_;
}

void DibSurface::fillRect(float x1, float y1, float x2, float y2, gfx::Rgb colour) {
  const TwipsBox box{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  rasterFill(box, colour);
  drawn_.add({DrawnOperation::Kind::Fill, box, colour, 0, {}});
}

void DibSurface::setPixel(float x, float y, gfx::Rgb colour) {
  rasterPixel(x, y, colour);
  drawn_.add({DrawnOperation::Kind::Pixel, {x, y, x, y}, colour, 0, {}});
}

// An empty text draws nothing and is not kept.
void DibSurface::drawText(float x, float y, std::string_view text, gfx::Rgb colour) {
  if (text.empty()) return;
  const TwipsBox cell = rasterText(x, y, text, colour);
  drawn_.add({DrawnOperation::Kind::Text, cell, colour, points_, std::string(text)});
}

void DibSurface::rasterFill(const TwipsBox& box, gfx::Rgb colour) {
  const gfx::PixelBox clipped = grid_.deviceBox(box.left, box.top, box.right, box.bottom) &
                                gfx::PixelBox{0, 0, width_ - 1, height_ - 1};
  if (clipped.empty()) return;
  const std::uint32_t value = pixelValue(colour);
  if (value == 0) {
    // Black on black changes nothing: only the inked parts need filling.
    ink_.clear(clipped, [&](const gfx::PixelBox& part) { fillPixels(part, value); });
  } else {
    fillPixels(clipped, value);
    ink_.mark(clipped);
  }
}

void DibSurface::fillPixels(const gfx::PixelBox& b, std::uint32_t value) {
  std::uint32_t* line = bits_ + std::size_t(b.top) * width_;
  for (int row = b.top; row <= b.bottom; ++row, line += width_) {
    std::fill(line + b.left, line + b.right + 1, value);
  }
  dirty_ = dirty_ | b;
}

void DibSurface::rasterPixel(float x, float y, gfx::Rgb colour) {
  const POINT p = devicePixel(x, y);
  if (p.x < 0 || p.y < 0 || p.x >= width_ || p.y >= height_) return;
  const std::uint32_t value = pixelValue(colour);
  bits_[std::size_t(p.y) * width_ + p.x] = value;
  const gfx::PixelBox b{p.x, p.y, p.x, p.y};
  if (value != 0) ink_.mark(b);
  dirty_ = dirty_ | b;
}

DibSurface::Line& DibSurface::line(std::string_view text) {
  // Bounded: the game writes a few dozen lines.
  constexpr std::size_t kMaxLines = 256;
  const auto found = lines_.find(LineKey<std::string_view>{text, points_});
  if (found != lines_.end()) return found->second;
  if (lines_.size() >= kMaxLines) lines_.clear();
  Line& l = lines_[LineKey<std::string>{std::string(text), points_}];
  l.wide = widen(text);
  const HGDIOBJ before = SelectObject(dc_, font().handle);
  SIZE extent{};
  GetTextExtentPoint32W(dc_, l.wide.c_str(), static_cast<int>(l.wide.size()), &extent);
  SelectObject(dc_, before);
  l.advance = extent.cx;
  return l;
}

TwipsBox DibSurface::rasterText(float x, float y, std::string_view text, gfx::Rgb colour) {
  const POINT at = devicePixel(x, y);
  Line& l = line(text);
  ++l.writings;
  const TwipsBox cell{x, y, x + static_cast<float>(grid_.toTwips(l.advance)), y + lineHeight()};
  // Glyphs may overhang their cell a little: as much as a kept line leaves room for.
  const gfx::PixelBox reach = gfx::PixelBox{at.x - kRoom, at.y - kRoom, at.x + l.advance + kRoom,
                                            at.y + font().cellHeight + kRoom} &
                              gfx::PixelBox{0, 0, width_ - 1, height_ - 1};
  if (reach.empty() || (pixelValue(colour) == kWhitePixel && drawKeptLine(at, l))) return cell;
  const HGDIOBJ before = SelectObject(dc_, font().handle);
  SetTextColor(dc_, RGB(colour.r, colour.g, colour.b));
  TextOutW(dc_, at.x, at.y, l.wide.c_str(), static_cast<int>(l.wide.size()));
  GdiFlush();  // the pixels are read and written directly next
  SelectObject(dc_, before);
  touch(reach);
  return cell;
}

void DibSurface::touch(const gfx::PixelBox& b) {
  ink_.mark(b);
  dirty_ = dirty_ | b;
}

// White text drawn over black or white pixels comes out the same wherever it goes: over black
// it is the text's own pixels, over white it is white. So a line that has been written before is
// kept, drawn over black, and the next time its pixels are laid over the image (see lighten), or
// simply copied where the image is known to be black, instead of being drawn again: no call into
// GDI at all. Anything else under the line, and GDI draws it as usual. Most lines of the start-up
// are written once, and are never kept.
bool DibSurface::drawKeptLine(POINT at, Line& l) {
  if (l.writings < 2) return false;
  if (!l.tried) keep(l);
  if (!l.kept) return false;
  if (l.ink.empty()) return true;
  const gfx::PixelBox block{at.x + l.ink.left, at.y + l.ink.top, at.x + l.ink.right,
                            at.y + l.ink.bottom};
  if (!(block == (block & gfx::PixelBox{0, 0, width_ - 1, height_ - 1}))) return false;
  const int width = block.right - block.left + 1, height = block.bottom - block.top + 1;
  std::uint32_t* const first = bits_ + std::size_t(block.top) * width_ + block.left;
  const auto row = [&](int y) { return first + std::size_t(y) * width_; };
  const auto kept = [&](int y) { return l.pixels.data() + std::size_t(y) * width; };
  if (ink_.clean(block)) {
    for (int y = 0; y < height; ++y) std::memcpy(row(y), kept(y), std::size_t(width) * 4);
  } else {
    for (int y = 0; y < height; ++y)
      if (!blackOrWhite(row(y), width)) return false;
    for (int y = 0; y < height; ++y) lighten(row(y), kept(y), width);
  }
  touch(block);
  return true;
}

// The line over black with room around it for glyphs that overhang their cell, cut to its ink; a
// line whose glyphs reach the edge of that room is not kept.
void DibSurface::keep(Line& l) {
  l.tried = true;
  const int width = l.advance + 2 * kRoom + 1, height = font().cellHeight + 2 * kRoom + 1;
  Bitmap scratch = blackBitmap(width, height);
  SelectObject(scratch.dc, font().handle);
  SetTextColor(scratch.dc, RGB(255, 255, 255));
  TextOutW(scratch.dc, kRoom, kRoom, l.wide.c_str(), static_cast<int>(l.wide.size()));
  GdiFlush();
  gfx::PixelBox ink;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (scratch.bits[std::size_t(y) * width + x]) ink = ink | gfx::PixelBox{x, y, x, y};
  l.kept = ink.empty() ||
           (ink.left > 0 && ink.top > 0 && ink.right < width - 1 && ink.bottom < height - 1);
  if (l.kept && !ink.empty()) {
    for (int y = ink.top; y <= ink.bottom; ++y) {
      const std::uint32_t* from = scratch.bits + std::size_t(y) * width;
      l.pixels.insert(l.pixels.end(), from + ink.left, from + ink.right + 1);
    }
    l.ink = {ink.left - kRoom, ink.top - kRoom, ink.right - kRoom, ink.bottom - kRoom};
  }
  release(scratch);
}

// A size is only looked up once something is written in it: the size set after every message
// is never written in, and its font is never made.
void DibSurface::setFontSize(double points) {
  points_ = points;
  font_ = nullptr;
}

// Twenty twips a point.
float DibSurface::lineHeight() const {
  return static_cast<float>(lineHeightInEms() * points_ * 20);
}

gfx::PixelBox DibSurface::takeDirty() {
  const gfx::PixelBox taken = dirty_;
  dirty_ = gfx::PixelBox{};
  return taken;
}

void DibSurface::flush() {
  const gfx::PixelBox taken = takeDirty();
  if (onFlush_ && !taken.empty()) onFlush_(taken);
}

void DibSurface::paint(HDC dc, const RECT& area) const {
  const RECT image{0, 0, width_, height_};
  RECT shown{};
  if (IntersectRect(&shown, &area, &image)) {
    BitBlt(dc, shown.left, shown.top, shown.right - shown.left, shown.bottom - shown.top, dc_,
           shown.left, shown.top, SRCCOPY);
  }
  // Beyond the image: the strip to its right, then the strip below it.
  const auto black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  const RECT right{std::max(area.left, LONG{width_}), area.top, area.right, area.bottom};
  if (right.left < right.right && right.top < right.bottom) FillRect(dc, &right, black);
  const RECT below{area.left, std::max(area.top, LONG{height_}), std::min(area.right, LONG{width_}),
                   area.bottom};
  if (below.left < below.right && below.top < below.bottom) FillRect(dc, &below, black);
}

void DibSurface::setDpi(unsigned dpi) {
  if (dpi == this->dpi()) return;
  releaseImage();
  grid_ = gfx::PixelGrid(dpi, 1);
  makeImage();
  const double points = points_;
  drawn_.forEach([&](const DrawnOperation& op) {
    switch (op.kind) {
      case DrawnOperation::Kind::Fill:
        rasterFill(op.box, op.colour);
        break;
      case DrawnOperation::Kind::Pixel:
        rasterPixel(op.box.left, op.box.top, op.colour);
        break;
      case DrawnOperation::Kind::Text:
        setFontSize(op.points);
        rasterText(op.box.left, op.box.top, op.text, op.colour);
        break;
    }
  });
  setFontSize(points);
  dirty_ = gfx::PixelBox{0, 0, width_ - 1, height_ - 1};
}

}  // namespace win32
