// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Laying out and painting the window's texts with Qt.
#include "qt/painted_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "qt/window_font.h"

namespace qt {

namespace {

// Fonts are sized by an image's own resolution: give it the screen's.
void setResolution(QImage& image, const gfx::PixelGrid& grid) {
  image.setDevicePixelRatio(grid.ratio());
  const int dotsPerMeter = static_cast<int>(std::lround(grid.dpi() / 0.0254));
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
}

}  // namespace

QImage imageOf(const gfx::PixelView& view, const gfx::PixelGrid& grid) {
  QImage image(reinterpret_cast<uchar*>(view.pixels), view.width, view.height,
               static_cast<qsizetype>(view.stride) * 4, QImage::Format_RGB32);
  setResolution(image, grid);
  return image;
}

PaintedText::PaintedText() : ruler_(1, 1, QImage::Format_RGB32) { setGrid(grid_); }

void PaintedText::setGrid(const gfx::PixelGrid& grid) {
  grid_ = grid;
  setResolution(ruler_, grid_);
  canvas_ = QImage();
  fonts_.clear();
  layouts_.clear();
}

const PaintedText::SizedFont& PaintedText::fontAt(double points) {
  auto found = fonts_.find(points);
  if (found == fonts_.end()) {
    // Resolved for the grid's DPI: a static text is laid out at its font's own, and one laid out
    // at another DPI would measure short or long of the glyphs a painter draws here.
    const QFont font(windowFont(points), &ruler_);
    found = fonts_.emplace(points, SizedFont{font, QFontMetricsF(font).height()}).first;
  }
  return found->second;
}

// The game writes the same few dozen lines again and again; laying one out costs more than
// drawing it. The bound only guards against an unforeseen flood of different texts.
const QStaticText& PaintedText::layout(std::string_view text, double points) {
  constexpr std::size_t kMaxKept = 512;
  auto found = layouts_.find(LineKey<std::string_view>{text, points});
  if (found != layouts_.end()) return found->second;
  if (layouts_.size() >= kMaxKept) layouts_.clear();
  QStaticText laidOut(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  laidOut.setTextFormat(Qt::PlainText);
  laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
  laidOut.prepare(QTransform::fromScale(grid_.ratio(), grid_.ratio()), fontAt(points).font);
  return layouts_.emplace(LineKey<std::string>{std::string(text), points}, std::move(laidOut))
      .first->second;
}

double PaintedText::advance(std::string_view text, double points) {
  return layout(text, points).size().width() * grid_.ratio();
}

double PaintedText::lineHeight(double points) { return fontAt(points).lineHeight * grid_.ratio(); }

// A static text is placed by its top-left corner: the text hangs below the point.
// A painter on an image made anew makes its paint engine anew too: texts drawn one after the
// other into the same pixels share one image.
void PaintedText::drawText(const gfx::PixelView& view, double x, double y, std::string_view text,
                           double points, gfx::Rgb colour) {
  if (canvas_.constBits() != reinterpret_cast<const uchar*>(view.pixels) ||
      canvas_.width() != view.width || canvas_.height() != view.height ||
      canvas_.bytesPerLine() != qsizetype(view.stride) * 4) {
    canvas_ = imageOf(view, grid_);
  }
  QPainter painter(&canvas_);
  painter.setFont(fontAt(points).font);
  painter.setPen(QColor(colour.r, colour.g, colour.b));
  painter.drawStaticText(QPointF(x, y) / grid_.ratio(), layout(text, points));
}

}  // namespace qt
