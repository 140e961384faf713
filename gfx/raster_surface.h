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
#include <utility>

#include "gfx/geometry.h"
#include "gfx/surface.h"

namespace gfx {

// Twips map to device pixels through the logical DPI and the device pixel ratio, in this class
// alone. The image starts black and only grows, keeping its content.
class RasterSurface final : public Surface {
 public:
  // `logicalSize` in logical pixels; `dpi` is the logical dots per inch of the screen.
  RasterSurface(QSize logicalSize, double dpi, double devicePixelRatio);

  void fillRect(float x1, float y1, float x2, float y2, Rgb colour) override;
  void setPixel(float x, float y, Rgb colour) override;
  void drawText(float x, float y, std::string_view text, Rgb colour) override;
  void setFontSize(double points) override;
  float lineHeight() const override;
  void flush() override;

  // Grows the image to cover at least `logicalSize`, keeping what was drawn.
  void ensureCovers(QSize logicalSize);
  // Called by flush with the logical rectangle drawn since the last flush or take.
  void setFlushHandler(std::function<void(const QRect&)> handler) { onFlush_ = std::move(handler); }
  // The logical rectangle drawn since the last flush or take, now forgotten.
  QRect takeDirty();

  const QImage& image() const { return image_; }
  double devicePixelRatio() const { return dpr_; }
  // The device pixel in which the point (x, y) twips lies.
  QPoint devicePixel(float x, float y) const;
  // Twips to logical pixels and back.
  double toLogical(double twips) const { return twips * dpi_ / kTwipsPerInch; }
  double toTwips(double logical) const { return logical * kTwipsPerInch / dpi_; }

 private:
  int toDevice(double twips) const;
  void markDirty(const QRect& deviceRect);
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

  QImage image_;
  double dpi_;
  double dpr_;
  double points_;
  mutable std::map<double, SizedFont> fonts_;
  mutable const SizedFont* font_ = nullptr;  // fonts_ at points_, once looked up
  std::map<std::pair<std::string, double>, QStaticText> layouts_;
  QRect dirty_;
  std::function<void(const QRect&)> onFlush_;
};

}  // namespace gfx
