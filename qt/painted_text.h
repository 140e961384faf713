// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The window's texts as Qt paints them, onto the pixel surface's memory.
#pragma once

#include <QFont>
#include <QImage>
#include <QStaticText>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "gfx/pixel_surface.h"

namespace qt {

// The pixels of `view` as an image, not copied: it writes where the view lies, as long as the
// view's memory lasts. Its device pixel ratio and resolution are the grid's, so that fonts and
// a painter's logical coordinates come out at the grid's scale.
QImage imageOf(const gfx::PixelView& view, const gfx::PixelGrid& grid);

// Texts in the window's font (windowFont), antialiased, laid out and drawn by Qt as a painter
// draws a static text at its top-left corner. Measures are Qt's: the advance is the laid-out
// line's width, a line's height the font's.
class PaintedText final : public gfx::TextRasteriser {
 public:
  // For a grid of 96 dpi and ratio 1 until another is set.
  PaintedText();

  void setGrid(const gfx::PixelGrid& grid) override;
  double advance(std::string_view text, double points) override;
  double lineHeight(double points) override;
  void drawText(const gfx::PixelView& view, double x, double y, std::string_view text,
                double points, gfx::Rgb colour) override;

 private:
  struct SizedFont {
    QFont font;
    double lineHeight;  // logical pixels
  };
  // Finding a font for a size is costly: each size is looked up once for the grid and kept.
  const SizedFont& fontAt(double points);

  // A text at a size; looked up by a view of the text, without copying it.
  template <class Text>
  struct LineKey {
    Text text;
    double points;
  };
  struct LineOrder {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const LineKey<A>& a, const LineKey<B>& b) const {
      return std::tie(a.points, a.text) < std::tie(b.points, b.text);
    }
  };
  // The text laid out in the font of `points`, from a cache.
  const QStaticText& layout(std::string_view text, double points);

  gfx::PixelGrid grid_{96, 1};
  QImage ruler_;   // a pixel at the grid's resolution, to measure fonts against
  QImage canvas_;  // the view drawn on last, kept with its paint engine for the next text
  std::map<double, SizedFont> fonts_;
  std::map<LineKey<std::string>, QStaticText, LineOrder> layouts_;
};

}  // namespace qt
