// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The surface that draws into a persistent image in device pixels, for the window to show.
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QStaticText>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "gfx/ink_tiles.h"
#include "gfx/pixel_grid.h"
#include "gfx/surface.h"

namespace qt {

// Twips map to device pixels through the logical DPI and the device pixel ratio, on the pixel
// grid. The surface starts black and only grows. Its pixels are kept in one image that covers
// its top-left part, grown on demand to hold whatever is drawn: the game draws in a corner of
// the screen, and a maximised window on a large screen costs no screen-sized image.
//
// Three rules hold after every call, and every pixel that changes, changes through write(),
// which keeps them:
// - every pixel outside the image is black;
// - every pixel outside the inked tiles is black;
// - the dirty rectangle holds every pixel changed since the last flush or take.
class RasterSurface final : public gfx::Surface {
 public:
  // Covers `logicalSize` logical pixels; `dpi` is the logical dots per inch of the screen.
  RasterSurface(QSize logicalSize, double dpi, double devicePixelRatio);

  void fillRect(float x1, float y1, float x2, float y2, gfx::Rgb colour) override;
  void setPixel(float x, float y, gfx::Rgb colour) override;
  void drawText(float x, float y, std::string_view text, gfx::Rgb colour) override;
  void setFontSize(double points) override;
  float lineHeight() const override;
  void flush() override;

  // Grows the surface to cover at least `logicalSize`, keeping what was drawn.
  void ensureCovers(QSize logicalSize);
  // Called by flush with the logical rectangle drawn since the last flush or take.
  void setFlushHandler(std::function<void(const QRect&)> handler) { onFlush_ = std::move(handler); }
  // The logical rectangle drawn since the last flush or take, now forgotten.
  QRect takeDirty();

  // The surface's size in device pixels.
  QSize deviceSize() const { return size_; }
  // The image that keeps the pixels, from the surface's top-left corner; past it all is black.
  const QImage& drawnImage() const { return image_; }
  // The logical rectangle, from (0, 0), of the whole logical pixels that drawnImage covers.
  // Everything drawn lies inside it, a device pixel or more from its edges: a window shows the
  // image there and black past it.
  QRect drawnArea() const;
  // The device pixel at `p`, black wherever nothing has been drawn.
  QRgb pixel(QPoint p) const;
  // The device pixels of `r`, black wherever nothing has been drawn; the whole surface by
  // default. For tests, which compare pictures.
  QImage toImage(const QRect& r) const;
  QImage toImage() const { return toImage(QRect(QPoint(), size_)); }

  // Twips to logical and device pixels.
  const gfx::PixelGrid& grid() const { return grid_; }
  // The device pixel in which the point (x, y) twips lies.
  QPoint devicePixel(float x, float y) const { return {grid_.toDevice(x), grid_.toDevice(y)}; }

 private:
  // Lets `draw(part)` change the pixels of `part`, device pixels inside `area` cut to the
  // surface. A write that may leave anything but black is one part, the whole of `area`: the
  // image first grows to hold it, and it becomes inked. A write of black alone reaches only the
  // inked parts of `area`, one call each: the rest is black already. What the parts cover
  // becomes dirty.
  template <class Draw>
  void write(const gfx::PixelBox& area, bool black, Draw draw);
  // Grows the image to hold `b`, inside the surface, with room to spare.
  void makeRoom(const gfx::PixelBox& b);
  // Fills `b`, inside the image, with `value`.
  void fillPixels(const gfx::PixelBox& b, QRgb value);
  struct SizedFont {
    QFont font;
    double lineHeight;  // logical pixels
  };
  // Finding a font for a size is costly, and every message switches sizes: each size is looked
  // up once and kept.
  const SizedFont& fontAt(double points) const;
  // The font of the size set last.
  const SizedFont& font() const;
  // The text laid out in the current font, from a cache.
  const QStaticText& layout(std::string_view text);

  // A text at a size and, where it matters, a fraction of a pixel; looked up by a view of the
  // text, without copying it.
  template <class Text>
  struct LineKey {
    Text text;
    double points, x, y;
  };
  struct LineOrder {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const LineKey<A>& a, const LineKey<B>& b) const {
      return std::tie(a.points, a.x, a.y, a.text) < std::tie(b.points, b.x, b.y, b.text);
    }
  };

  // A line of white text as it comes out over black, at one fraction of a pixel.
  struct KeptLine {
    QImage pixels;       // null until the line is kept
    QPoint offset;       // of the pixels' top-left from the whole pixel the line starts in
    bool tried = false;  // whether the line has been drawn to be kept
  };
  // Draws a white line from its kept pixels, if it is kept and lies over black and white alone.
  bool drawKeptLine(QPointF topLeft, std::string_view text);
  // The kept line, or nothing the first time a line is written or when it cannot be kept.
  const KeptLine* keptLine(std::string_view text, QPointF fraction);
  void renderLine(KeptLine& kept, std::string_view text, QPointF fraction);

  gfx::PixelGrid grid_;
  QSize size_;  // device pixels
  QImage image_;
  double points_;
  mutable std::map<double, SizedFont> fonts_;
  mutable const SizedFont* font_ = nullptr;  // fonts_ at points_, once looked up
  std::map<LineKey<std::string>, QStaticText, LineOrder> layouts_;
  std::map<LineKey<std::string>, KeptLine, LineOrder> keptLines_;
  gfx::InkTiles ink_;  // where the image may hold anything but black
  gfx::PixelBox dirty_;
  std::function<void(const QRect&)> onFlush_;
};

}  // namespace qt
