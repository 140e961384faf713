// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// A surface of 32-bit pixels in memory, for front ends that keep the window's image themselves.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "gfx/ink_tiles.h"
#include "gfx/pixel_grid.h"
#include "gfx/surface.h"

namespace gfx {

// The pixels' format: 0xffRRGGBB, as Qt's RGB32 images and Windows' 32-bit bitmaps both read it
// (Windows ignores the top byte).
inline constexpr std::uint32_t kBlackPixel = 0xff000000;
inline constexpr std::uint32_t kWhitePixel = 0xffffffff;
inline constexpr std::uint32_t pixelOf(Rgb c) {
  return 0xff000000u | std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
}

// A block of pixels: `height` rows of `width`, each row `stride` pixels after the last.
struct PixelView {
  std::uint32_t* pixels = nullptr;
  int width = 0, height = 0, stride = 0;

  std::uint32_t* row(int y) const { return pixels + std::ptrdiff_t(y) * stride; }
};

// Glyphs, the one thing each front end draws with its own platform. Coordinates are device
// pixels of the grid last given to setGrid.
class TextRasteriser {
 public:
  virtual ~TextRasteriser() = default;

  // Every later call is for this grid; fonts made for another may be let go.
  virtual void setGrid(const PixelGrid& grid) = 0;
  // How far right of its start a text reaches at `points`, in device pixels.
  virtual double advance(std::string_view text, double points) = 0;
  // The height of one line of text at `points`, in device pixels.
  virtual double lineHeight(double points) = 0;
  // Paints the glyphs of a UTF-8 text in `colour` over the pixels of `view`, blended with what
  // is there, the top-left of its first cell at (x, y); pixels outside the view stay as they
  // are. Glyphs stay within kGlyphOverhang device pixels of the cell, advance by line height.
  virtual void drawText(const PixelView& view, double x, double y, std::string_view text,
                        double points, Rgb colour) = 0;
};

// Glyphs may reach past their cell by this many device pixels, a grid's ratio times over.
inline constexpr int kGlyphOverhang = 2;

// The window's image, black where nothing has been drawn, covering a fixed extent of twips from
// the top-left corner: the front end shows black beyond it. Three rules hold after every call,
// and every pixel that changes, changes through write(), which keeps them:
// - every pixel outside the inked tiles is black;
// - the dirty box holds every pixel changed since the last flush or take;
// - pixels outside the image are never touched: drawing there is clipped.
class PixelSurface final : public Surface {
 public:
  // Covers (0, 0) to (right, bottom) twips, both included, on `grid`, with `text` for glyphs.
  PixelSurface(float right, float bottom, const PixelGrid& grid, TextRasteriser& text);

  void fillRect(float x1, float y1, float x2, float y2, Rgb colour) override;
  void setPixel(float x, float y, Rgb colour) override;
  float drawText(float x, float y, std::string_view text, Rgb colour) override;
  void setFontSize(double points) override;
  float lineHeight() const override;
  void flush() override;

  // Makes the image anew for another grid, all black and all of it dirty; the font size stays.
  void setGrid(const PixelGrid& grid);
  const PixelGrid& grid() const { return grid_; }

  // Called by flush with the pixels drawn since the last flush or take.
  void setFlushHandler(std::function<void(const PixelBox&)> handler) {
    onFlush_ = std::move(handler);
  }
  // The pixels drawn since the last flush or take, now forgotten.
  PixelBox takeDirty();

  // The image, row 0 at the top: width() x height() pixels in a row of width() pixels each.
  PixelView pixels() const { return view_; }
  int width() const { return view_.width; }
  int height() const { return view_.height; }
  // The pixel at (x, y), black outside the image.
  std::uint32_t pixel(int x, int y) const;
  // The device pixel in which the point (x, y) twips lies.
  std::pair<int, int> devicePixel(float x, float y) const {
    return {grid_.toDevice(x), grid_.toDevice(y)};
  }

 private:
  // Lets `draw(part)` change the pixels of `part`, cut to the image. A write that may leave
  // anything but black is one part, the whole of `area`, and it becomes inked. A write of black
  // alone reaches only the inked parts of `area`, one call each: the rest is black already.
  template <class Draw>
  void write(const PixelBox& area, bool black, Draw draw);
  void fillPixels(const PixelBox& b, std::uint32_t value);
  PixelBox image() const { return {0, 0, view_.width - 1, view_.height - 1}; }

  // A line of white text as it comes out over black at one fraction of a pixel, cut to its
  // ink; drawn over black and white pixels alone it comes out the same wherever it goes.
  struct KeptLine {
    std::vector<std::uint32_t> pixels;  // ink.width() x ink.height()
    PixelBox ink;                       // from the whole pixel the line starts in
    bool tried = false;                 // whether it has been drawn to be kept
    bool kept = false;                  // whether it could be
  };
  // A text at a size and a fraction of a pixel; looked up by a view of the text, uncopied.
  template <class Text>
  struct LineKey {
    Text text;
    double points, x, y;
  };
  struct LineOrder {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const LineKey<A>& a, const LineKey<B>& b) const {
      if (std::tie(a.points, a.x, a.y) != std::tie(b.points, b.x, b.y))
        return std::tie(a.points, a.x, a.y) < std::tie(b.points, b.x, b.y);
      return std::string_view(a.text) < std::string_view(b.text);
    }
  };
  bool drawKeptLine(double x, double y, std::string_view text);
  KeptLine* keptLine(std::string_view text, double fx, double fy);
  void keep(KeptLine& line, std::string_view text, double fx, double fy);

  float right_, bottom_;  // twips
  PixelGrid grid_;
  TextRasteriser& text_;
  std::unique_ptr<std::uint32_t[]> store_;
  PixelView view_;
  double points_ = kDesignFontSize;
  InkTiles ink_;
  PixelBox dirty_;
  std::map<LineKey<std::string>, KeptLine, LineOrder> keptLines_;
  std::function<void(const PixelBox&)> onFlush_;
};

}  // namespace gfx
