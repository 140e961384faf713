// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Drawing into the window's image of 32-bit pixels.
#include "gfx/pixel_surface.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace gfx {

namespace {

// Room around a kept line for glyphs that overhang their cell; a line whose glyphs reach the
// edge of that room is not kept.
constexpr int kRoom = 4;
// Bounded: the game writes a few dozen lines. The bound only guards against an unforeseen flood.
constexpr std::size_t kMaxKeptLines = 256;

// Both loops are written for the vectoriser: no branch, no early exit, no aliasing. With the
// alpha byte masked off, adding one turns black into 1 and white into 0x01000000, both clear of
// the mask 0x00fffffe; any other colour leaves a bit set under it.
bool blackOrWhite(const std::uint32_t* __restrict pixels, int count) {
  std::uint32_t others = 0;
  for (int i = 0; i < count; ++i) others |= ((pixels[i] & 0x00ffffffu) + 1) & 0x00fffffeu;
  return others == 0;
}

// Over black a glyph's pixel is its own colour; over white it is white: the bits of both.
void lighten(std::uint32_t* __restrict pixels, const std::uint32_t* __restrict glyphs, int count) {
  for (int i = 0; i < count; ++i) pixels[i] |= glyphs[i];
}

int whole(double v) { return static_cast<int>(std::floor(v)); }

// In blocks the compiler turns into a few wide stores each: a fresh image is filled at every
// start, and a loop of one pixel at a time takes several times the instructions.
void fillBlack(std::uint32_t* __restrict pixels, std::size_t count) {
  constexpr std::size_t kBlock = 64;
  std::size_t i = 0;
  for (; i + kBlock <= count; i += kBlock)
    for (std::size_t k = 0; k < kBlock; ++k) pixels[i + k] = kBlackPixel;
  for (; i < count; ++i) pixels[i] = kBlackPixel;
}

}  // namespace

PixelSurface::PixelSurface(float right, float bottom, const PixelGrid& grid, TextRasteriser& text)
    : right_(right), bottom_(bottom), grid_(grid), text_(text) {
  setGrid(grid);
}

// A device pixel and more of black past anything drawn, so that a window showing whole logical
// pixels of the image never shows a part of a pixel that a drawing covers.
void PixelSurface::setGrid(const PixelGrid& grid) {
  grid_ = grid;
  text_.setGrid(grid_);
  const int room = static_cast<int>(std::ceil(grid_.ratio())) + 1;
  const int width = std::max(grid_.toDevice(right_), 0) + 1 + room;
  const int height = std::max(grid_.toDevice(bottom_), 0) + 1 + room;
  const std::size_t count = std::size_t(width) * std::size_t(height);
  store_.reset(new std::uint32_t[count]);
  fillBlack(store_.get(), count);
  view_ = {store_.get(), width, height, width};
  ink_ = InkTiles(width, height);
  keptLines_.clear();
  dirty_ = image();
}

template <class Draw>
void PixelSurface::write(const PixelBox& area, bool black, Draw draw) {
  const PixelBox cut = area & image();
  if (cut.empty()) return;
  if (black) {
    ink_.clear(cut, [&](const PixelBox& part) {
      draw(part);
      dirty_ = dirty_ | part;
    });
  } else {
    draw(cut);
    ink_.mark(cut);
    dirty_ = dirty_ | cut;
  }
}

void PixelSurface::fillPixels(const PixelBox& b, std::uint32_t value) {
  for (int y = b.top; y <= b.bottom; ++y)
    std::fill(view_.row(y) + b.left, view_.row(y) + b.right + 1, value);
}

void PixelSurface::fillRect(float x1, float y1, float x2, float y2, Rgb colour) {
  const std::uint32_t value = pixelOf(colour);
  write(grid_.deviceBox(x1, y1, x2, y2), value == kBlackPixel,
        [&](const PixelBox& part) { fillPixels(part, value); });
}

// A point is a box of one pixel: a black one over black costs nothing either.
void PixelSurface::setPixel(float x, float y, Rgb colour) {
  const std::uint32_t value = pixelOf(colour);
  const auto [px, py] = devicePixel(x, y);
  write({px, py, px, py}, value == kBlackPixel,
        [&](const PixelBox& part) { fillPixels(part, value); });
}

float PixelSurface::drawText(float x, float y, std::string_view text, Rgb colour) {
  const double advance = text_.advance(text, points_);
  const double dx = grid_.toDeviceExact(x), dy = grid_.toDeviceExact(y);
  const double reach = kGlyphOverhang * std::ceil(grid_.ratio());
  // Cut in floating point first: a text far off the image must not overflow integer pixels.
  const double left = std::max(dx - reach, -1.0), top = std::max(dy - reach, -1.0);
  const double right = std::min(dx + advance + reach, double(view_.width));
  const double bottom = std::min(dy + text_.lineHeight(points_) + reach, double(view_.height));
  if (left < right && top < bottom &&
      !(pixelOf(colour) == kWhitePixel && drawKeptLine(dx, dy, text))) {
    write({whole(left), whole(top), whole(right), whole(bottom)}, false,
          [&](const PixelBox&) { text_.drawText(view_, dx, dy, text, points_, colour); });
  }
  return static_cast<float>(grid_.toTwips(advance / grid_.ratio()));
}

// White text drawn over black or white pixels comes out the same wherever it goes, but for a
// fraction of a pixel: over black it is the text's own grey levels, over white it is white. So a
// line written before is kept, drawn over black, and the next time its pixels are laid over the
// image (see lighten), or copied where the image is black, instead of being drawn again. Over
// anything else the rasteriser draws it as usual. Most lines of the start-up are written once
// and are never kept.
bool PixelSurface::drawKeptLine(double x, double y, std::string_view text) {
  const int wx = whole(x), wy = whole(y);
  KeptLine* line = keptLine(text, x - wx, y - wy);
  if (!line) return false;
  if (line->ink.empty()) return true;
  const PixelBox block{wx + line->ink.left, wy + line->ink.top, wx + line->ink.right,
                       wy + line->ink.bottom};
  if (!(block == (block & image()))) return false;
  const int width = block.width();
  const auto row = [&](int r) { return view_.row(block.top + r) + block.left; };
  const auto kept = [&](int r) { return line->pixels.data() + std::size_t(r) * width; };
  if (ink_.clean(block)) {
    write(block, false, [&](const PixelBox&) {
      for (int r = 0; r < block.height(); ++r) std::memcpy(row(r), kept(r), std::size_t(width) * 4);
    });
    return true;
  }
  for (int r = 0; r < block.height(); ++r)
    if (!blackOrWhite(row(r), width)) return false;
  write(block, false, [&](const PixelBox&) {
    for (int r = 0; r < block.height(); ++r) lighten(row(r), kept(r), width);
  });
  return true;
}

// A line is kept from its second writing on.
PixelSurface::KeptLine* PixelSurface::keptLine(std::string_view text, double fx, double fy) {
  const LineKey<std::string_view> key{text, points_, fx, fy};
  auto found = keptLines_.find(key);
  if (found == keptLines_.end()) {
    if (keptLines_.size() >= kMaxKeptLines) keptLines_.clear();
    keptLines_.emplace(LineKey<std::string>{std::string(text), points_, fx, fy}, KeptLine{});
    return nullptr;
  }
  KeptLine& line = found->second;
  if (!line.tried) keep(line, text, fx, fy);
  return line.kept ? &line : nullptr;
}

void PixelSurface::keep(KeptLine& line, std::string_view text, double fx, double fy) {
  line.tried = true;
  const int width = static_cast<int>(std::ceil(text_.advance(text, points_) + fx)) + 2 * kRoom + 1;
  const int height = static_cast<int>(std::ceil(text_.lineHeight(points_) + fy)) + 2 * kRoom + 1;
  std::vector<std::uint32_t> scratch(std::size_t(width) * std::size_t(height), kBlackPixel);
  const PixelView view{scratch.data(), width, height, width};
  text_.drawText(view, kRoom + fx, kRoom + fy, text, points_, palette[kBrightWhite]);
  PixelBox ink;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (view.row(y)[x] != kBlackPixel) ink = ink | PixelBox{x, y, x, y};
  line.kept = ink.empty() ||
              (ink.left > 0 && ink.top > 0 && ink.right < width - 1 && ink.bottom < height - 1);
  if (!line.kept || ink.empty()) return;
  for (int y = ink.top; y <= ink.bottom; ++y)
    line.pixels.insert(line.pixels.end(), view.row(y) + ink.left, view.row(y) + ink.right + 1);
  line.ink = {ink.left - kRoom, ink.top - kRoom, ink.right - kRoom, ink.bottom - kRoom};
}

void PixelSurface::setFontSize(double points) { points_ = points; }

float PixelSurface::lineHeight() const {
  return static_cast<float>(grid_.toTwips(text_.lineHeight(points_) / grid_.ratio()));
}

PixelBox PixelSurface::takeDirty() { return std::exchange(dirty_, PixelBox{}); }

void PixelSurface::flush() {
  const PixelBox taken = takeDirty();
  if (onFlush_ && !taken.empty()) onFlush_(taken);
}

std::uint32_t PixelSurface::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= view_.width || y >= view_.height) return kBlackPixel;
  return view_.row(y)[x];
}

}  // namespace gfx
