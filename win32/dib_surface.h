// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The surface that draws into a DIB section in device pixels, for the window to show.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "gfx/ink_tiles.h"
#include "gfx/pixel_grid.h"
#include "gfx/surface.h"
#include "win32/draw_list.h"

namespace win32 {

// Twips map to device pixels on the pixel grid of the window's DPI, 1440 / dpi twips a pixel: a
// point lies in pixel floor(twips * dpi / 1440 + 0.5). The image covers what the game draws,
// game::kDrawnRight by game::kDrawnBottom, and no more; the window shows black beyond it. It
// starts black and keeps what is drawn; at another DPI it is drawn anew, at the new size, from
// what still shows.
class DibSurface final : public gfx::Surface {
 public:
  explicit DibSurface(unsigned dpi);
  ~DibSurface() override;
  DibSurface(const DibSurface&) = delete;
  DibSurface& operator=(const DibSurface&) = delete;

  void fillRect(float x1, float y1, float x2, float y2, gfx::Rgb colour) override;
  void setPixel(float x, float y, gfx::Rgb colour) override;
  void drawText(float x, float y, std::string_view text, gfx::Rgb colour) override;
  void setFontSize(double points) override;
  float lineHeight() const override;
  void flush() override;

  // Draws everything that still shows again, for a screen of `dpi`; the whole image is then due
  // on the screen.
  void setDpi(unsigned dpi);
  unsigned dpi() const { return static_cast<unsigned>(grid_.dpi()); }
  // Called by flush with the device pixels drawn since the last flush or take.
  void setFlushHandler(std::function<void(const gfx::PixelBox&)> handler) {
    onFlush_ = std::move(handler);
  }
  // The device pixels drawn since the last flush or take, now forgotten.
  gfx::PixelBox takeDirty();
  // Copies the pixels `area` of the window's drawing area onto `dc`, black beyond the image.
  void paint(HDC dc, const RECT& area) const;

  int width() const { return width_; }
  int height() const { return height_; }
  // The pixel at (x, y) of the image as 0x00RRGGBB.
  std::uint32_t pixel(int x, int y) const { return bits_[std::size_t(y) * width_ + x]; }
  // Twips to the window's pixels, its device pixels.
  const gfx::PixelGrid& grid() const { return grid_; }
  // The device pixel in which the point (x, y) twips lies.
  POINT devicePixel(float x, float y) const { return {grid_.toDevice(x), grid_.toDevice(y)}; }
  // How many drawing operations are kept for another DPI.
  std::size_t keptOperations() const { return drawn_.size(); }

 private:
  struct Font {
    HFONT handle;
    int cellHeight;  // pixels, as GDI lays out a line
  };
  // A text at a size as this DPI lays it out, kept as white pixels over black from its second
  // writing on.
  struct Line {
    std::wstring wide;  // for GDI
    int advance = 0;    // pixels
    int writings = 0;
    bool tried = false;                 // whether it has been drawn to be kept
    bool kept = false;                  // whether it could be
    std::vector<std::uint32_t> pixels;  // its ink, a block of ink.width x ink.height...
    gfx::PixelBox ink;                  // ...from the pen, maybe empty
  };
  // Looked up by a view of the text, without copying it.
  template <class Text>
  struct LineKey {
    Text text;
    double points;
  };
  struct LineOrder {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const LineKey<A>& a, const LineKey<B>& b) const {
      return a.points < b.points || (a.points == b.points && a.text < b.text);
    }
  };

  void makeImage();
  void releaseImage();
  const Font& font() const;
  // The raster work of each operation, without keeping it.
  void rasterFill(const TwipsBox& box, gfx::Rgb colour);
  void rasterPixel(float x, float y, gfx::Rgb colour);
  // Returns the text's cell in twips.
  TwipsBox rasterText(float x, float y, std::string_view text, gfx::Rgb colour);
  void fillPixels(const gfx::PixelBox& b, std::uint32_t value);
  void touch(const gfx::PixelBox& b);
  Line& line(std::string_view text);
  bool drawKeptLine(POINT at, Line& line);
  void keep(Line& line);

  gfx::PixelGrid grid_;
  int width_ = 0, height_ = 0;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ firstBitmap_ = nullptr;
  std::uint32_t* bits_ = nullptr;
  double points_;
  mutable std::map<double, Font> fonts_;
  mutable const Font* font_ = nullptr;  // fonts_ at points_, once looked up
  std::map<LineKey<std::string>, Line, LineOrder> lines_;
  gfx::InkTiles ink_;
  gfx::PixelBox dirty_;
  DrawList drawn_;
  std::function<void(const gfx::PixelBox&)> onFlush_;
};

}  // namespace win32
