// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Drawing into the window's backing image.
#include "gfx/raster_surface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "gfx/window_font.h"

namespace gfx {

namespace {

QImage blankImage(QSize deviceSize, double dpi, double dpr) {
  QImage image(deviceSize.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  image.fill(Qt::black);
  image.setDevicePixelRatio(dpr);
  // Fonts are sized by the image's own resolution: give it the screen's.
  const int dotsPerMeter = static_cast<int>(std::lround(dpi / 0.0254));
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  return image;
}

}  // namespace

RasterSurface::RasterSurface(QSize logicalSize, double dpi, double devicePixelRatio)
    : image_(blankImage((QSizeF(logicalSize) * devicePixelRatio).toSize(), dpi, devicePixelRatio)),
      dpi_(dpi),
      dpr_(devicePixelRatio),
      points_(kDesignFontSize) {}

const RasterSurface::SizedFont& RasterSurface::fontAt(double points) const {
  auto found = fonts_.find(points);
  if (found == fonts_.end()) {
    QFont font = windowFont(points);
    const QFontMetricsF metrics(font, &image_);
    found = fonts_.emplace(points, SizedFont{font, metrics.height()}).first;
  }
  return found->second;
}

int RasterSurface::toDevice(double twips) const {
  double px = toLogical(twips) * dpr_;
  if (std::isnan(px)) px = -1e9;  // nowhere on the image
  return static_cast<int>(std::floor(std::clamp(px, -1e9, 1e9) + 0.5));
}

QPoint RasterSurface::devicePixel(float x, float y) const { return {toDevice(x), toDevice(y)}; }

void RasterSurface::markDirty(const QRect& deviceRect) { dirty_ |= deviceRect; }

void RasterSurface::fillRect(float x1, float y1, float x2, float y2, Rgb colour) {
  const QRect box = QRect(QPoint(toDevice(std::min(x1, x2)), toDevice(std::min(y1, y2))),
                          QPoint(toDevice(std::max(x1, x2)), toDevice(std::max(y1, y2))));
  const QRect clipped = box & image_.rect();
  if (clipped.isEmpty()) return;
  const QRgb value = qRgb(colour.r, colour.g, colour.b);
  for (int row = clipped.top(); row <= clipped.bottom(); ++row) {
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(row));
    std::fill(line + clipped.left(), line + clipped.right() + 1, value);
  }
  markDirty(clipped);
}

void RasterSurface::setPixel(float x, float y, Rgb colour) {
  const QPoint p = devicePixel(x, y);
  if (!image_.rect().contains(p)) return;
  image_.setPixel(p, qRgb(colour.r, colour.g, colour.b));
  markDirty(QRect(p, QSize(1, 1)));
}

void RasterSurface::drawText(float x, float y, std::string_view text, Rgb colour) {
  const QStaticText& laidOut = layout(text);
  // A static text is placed by its top-left corner: the text hangs below the pen.
  const QPointF topLeft(toLogical(x), toLogical(y));
  const QRectF logical(topLeft, laidOut.size().expandedTo(QSizeF(0, font().lineHeight)));
  // Glyphs may overhang their advance a little: take a margin. Intersecting in floating point
  // first keeps a text far off the image from overflowing integer pixel coordinates.
  const QRectF device =
      QRectF(logical.topLeft() * dpr_, logical.size() * dpr_).adjusted(-2, -2, 2, 2) &
      QRectF(image_.rect());
  if (device.isEmpty()) return;
  QPainter painter(&image_);
  painter.setFont(font().font);
  painter.setPen(QColor(colour.r, colour.g, colour.b));
  painter.drawStaticText(topLeft, laidOut);
  markDirty(device.toAlignedRect() & image_.rect());
}

const QStaticText& RasterSurface::layout(std::string_view text) {
  // The game writes the same few dozen lines again and again; laying one out costs more than
  // drawing it. The bound only guards against an unforeseen flood of different texts.
  constexpr std::size_t kMaxKept = 512;
  if (layouts_.size() >= kMaxKept) layouts_.clear();
  auto key = std::make_pair(std::string(text), font().font.pointSizeF());
  auto found = layouts_.find(key);
  if (found == layouts_.end()) {
    QStaticText laidOut(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
    laidOut.prepare(QTransform::fromScale(dpr_, dpr_), font().font);
    found = layouts_.emplace(std::move(key), std::move(laidOut)).first;
  }
  return found->second;
}

// A size is only looked up once something is written in it: the size set after every message
// is never written in, and its font is never loaded.
void RasterSurface::setFontSize(double points) {
  points_ = points;
  font_ = nullptr;
}

const RasterSurface::SizedFont& RasterSurface::font() const {
  if (!font_) font_ = &fontAt(points_);
  return *font_;
}

float RasterSurface::lineHeight() const { return static_cast<float>(toTwips(font().lineHeight)); }

QRect RasterSurface::takeDirty() {
  if (dirty_.isEmpty()) return {};
  const QRectF logical(QPointF(dirty_.topLeft()) / dpr_, QSizeF(dirty_.size()) / dpr_);
  dirty_ = QRect();
  return logical.toAlignedRect();
}

void RasterSurface::flush() {
  const QRect rect = takeDirty();
  if (onFlush_ && !rect.isEmpty()) onFlush_(rect);
}

void RasterSurface::ensureCovers(QSize logicalSize) {
  const QSize wanted = (QSizeF(logicalSize) * dpr_).toSize().expandedTo(image_.size());
  if (wanted == image_.size()) return;
  QImage grown = blankImage(wanted, dpi_, dpr_);
  const auto rowBytes = static_cast<std::size_t>(image_.bytesPerLine());
  for (int row = 0; row < image_.height(); ++row) {
    std::memcpy(grown.scanLine(row), image_.constScanLine(row), rowBytes);
  }
  image_ = std::move(grown);
}

}  // namespace gfx
