// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Drawing into the window's backing image.
#include "qt/raster_surface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "qt/window_font.h"

namespace qt {

namespace {

constexpr QRgb kBlackPixel = 0xff000000;
constexpr QRgb kWhitePixel = 0xffffffff;

// Both loops are written for the vectoriser: no branch, no early exit, no aliasing. Adding one
// to the alpha byte turns black into 0 and white into 0x00ffffff; one more makes 1 and
// 0x01000000, and every other pixel leaves a bit set under the mask.
bool blackOrWhite(const QRgb* __restrict pixels, int count) {
  QRgb others = 0;
  for (int i = 0; i < count; ++i) {
    const QRgb shifted = pixels[i] + 0x01000000u;
    others |= ((shifted + 1) & 0x00fffffeu) | (shifted & 0xff000000u);
  }
  return others == 0;
}

// Over black a glyph's grey is its own colour; over white it is white: the bits of both.
void lighten(QRgb* __restrict pixels, const QRgb* __restrict glyphs, int count) {
  for (int i = 0; i < count; ++i) pixels[i] |= glyphs[i];
}

gfx::PixelBox toBox(const QRect& r) { return {r.left(), r.top(), r.right(), r.bottom()}; }

QImage blankImage(QSize deviceSize, const gfx::PixelGrid& grid) {
  QImage image(deviceSize.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  image.fill(Qt::black);
  image.setDevicePixelRatio(grid.ratio());
  // Fonts are sized by the image's own resolution: give it the screen's.
  const int dotsPerMeter = static_cast<int>(std::lround(grid.dpi() / 0.0254));
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  return image;
}

}  // namespace

RasterSurface::RasterSurface(QSize logicalSize, double dpi, double devicePixelRatio)
    : grid_(dpi, devicePixelRatio),
      size_((QSizeF(logicalSize) * devicePixelRatio).toSize()),
      image_(blankImage(QSize(1, 1), grid_)),
      points_(gfx::kDesignFontSize) {
  ink_.grow(image_.width(), image_.height());
}

const RasterSurface::SizedFont& RasterSurface::fontAt(double points) const {
  auto found = fonts_.find(points);
  if (found == fonts_.end()) {
    QFont font = windowFont(points);
    const QFontMetricsF metrics(font, &image_);
    found = fonts_.emplace(points, SizedFont{font, metrics.height()}).first;
  }
  return found->second;
}

template <class Draw>
void RasterSurface::write(const gfx::PixelBox& area, bool black, Draw draw) {
  const gfx::PixelBox cut = area & toBox(QRect(QPoint(), size_));
  if (black) {
    const gfx::PixelBox drawn = cut & toBox(image_.rect());
    if (drawn.empty()) return;
    ink_.clear(drawn, [&](const gfx::PixelBox& part) {
      draw(part);
      dirty_ = dirty_ | part;
    });
  } else if (!cut.empty()) {
    makeRoom(cut);
    draw(cut);
    ink_.mark(cut);
    dirty_ = dirty_ | cut;
  }
}

// The image is made at once large enough for everything the game draws at 96 dpi: growing it
// step by step through the start-up would cost a new image and its pages at each step. It keeps a
// logical pixel and more of black past anything drawn, even at the surface's edge: the window
// shows the image's whole logical pixels alone.
void RasterSurface::makeRoom(const gfx::PixelBox& b) {
  constexpr double kFirstSize = 768;  // logical pixels each way
  constexpr int kStep = 256;          // device pixels
  const int least = static_cast<int>(std::ceil(kFirstSize * grid_.ratio()));
  const int room = static_cast<int>(std::ceil(grid_.ratio())) + 2;
  const auto wanted = [&](int end, int had, int surface) {
    if (end + room <= had) return had;
    return std::min(surface + room, (std::max(least, end + room) + kStep - 1) / kStep * kStep);
  };
  const QSize size(wanted(b.right + 1, image_.width(), size_.width()),
                   wanted(b.bottom + 1, image_.height(), size_.height()));
  if (size == image_.size()) return;
  QImage grown = blankImage(size, grid_);
  const auto rowBytes = static_cast<std::size_t>(image_.bytesPerLine());
  for (int row = 0; row < image_.height(); ++row) {
    std::memcpy(grown.scanLine(row), image_.constScanLine(row), rowBytes);
  }
  image_ = std::move(grown);
  ink_.grow(image_.width(), image_.height());
}

void RasterSurface::fillPixels(const gfx::PixelBox& b, QRgb value) {
  const auto stride = static_cast<std::size_t>(image_.bytesPerLine() / 4);
  QRgb* line = reinterpret_cast<QRgb*>(image_.bits()) + std::size_t(b.top) * stride;
  for (int row = b.top; row <= b.bottom; ++row, line += stride) {
    std::fill(line + b.left, line + b.right + 1, value);
  }
}

void RasterSurface::fillRect(float x1, float y1, float x2, float y2, gfx::Rgb colour) {
  const QRgb value = qRgb(colour.r, colour.g, colour.b);
  write(grid_.deviceBox(x1, y1, x2, y2), value == kBlackPixel,
        [&](const gfx::PixelBox& part) { fillPixels(part, value); });
}

// A point is a box of one pixel: a black one over black costs nothing either.
void RasterSurface::setPixel(float x, float y, gfx::Rgb colour) {
  const QRgb value = qRgb(colour.r, colour.g, colour.b);
  const QPoint p = devicePixel(x, y);
  write({p.x(), p.y(), p.x(), p.y()}, value == kBlackPixel,
        [&](const gfx::PixelBox& part) { fillPixels(part, value); });
}

void RasterSurface::drawText(float x, float y, std::string_view text, gfx::Rgb colour) {
  // A static text is placed by its top-left corner: the text hangs below the pen.
  const QPointF topLeft(grid_.toLogical(x), grid_.toLogical(y));
  const QSizeF size = layout(text).size().expandedTo(QSizeF(0, font().lineHeight));
  // Glyphs may overhang their advance a little: take a margin. Intersecting in floating point
  // first keeps a text far off the surface from overflowing integer pixel coordinates.
  const QRectF device =
      QRectF(topLeft * grid_.ratio(), size * grid_.ratio()).adjusted(-2, -2, 2, 2) &
      QRectF(QPointF(), size_);
  if (device.isEmpty()) return;
  const QRgb value = qRgb(colour.r, colour.g, colour.b);
  if (value == kWhitePixel && drawKeptLine(topLeft, text)) return;
  write(toBox(device.toAlignedRect()), false, [&](const gfx::PixelBox&) {
    QPainter painter(&image_);
    painter.setFont(font().font);
    painter.setPen(QColor(colour.r, colour.g, colour.b));
    painter.drawStaticText(topLeft, layout(text));
  });
}

// White text drawn over black or white pixels comes out the same wherever it goes, but for a
// whole number of pixels: over black it is the text's own grey levels, over white it is white.
// So a line that has been written before is kept, drawn over black, and the next time its
// pixels are laid over the image (see lighten) instead of being drawn again. Anything else
// under the line, a colour or a grey, and the painter draws it as usual.
bool RasterSurface::drawKeptLine(QPointF topLeft, std::string_view text) {
  const QPointF device = topLeft * grid_.ratio();
  const QPoint whole(static_cast<int>(std::floor(device.x())),
                     static_cast<int>(std::floor(device.y())));
  const KeptLine* kept = keptLine(text, device - whole);
  if (!kept) return false;
  const QRect block(whole + kept->offset, kept->pixels.size());
  if (!QRect(QPoint(), size_).contains(block)) return false;
  // Past the image all is black.
  const QRect seen = block & image_.rect();
  for (int row = seen.top(); row <= seen.bottom(); ++row) {
    const auto* line = reinterpret_cast<const QRgb*>(image_.constScanLine(row));
    if (!blackOrWhite(line + seen.left(), seen.width())) return false;
  }
  write(toBox(block), false, [&](const gfx::PixelBox&) {
    for (int row = 0; row < block.height(); ++row) {
      lighten(reinterpret_cast<QRgb*>(image_.scanLine(block.top() + row)) + block.left(),
              reinterpret_cast<const QRgb*>(kept->pixels.constScanLine(row)), block.width());
    }
  });
  return true;
}

const RasterSurface::KeptLine* RasterSurface::keptLine(std::string_view text, QPointF fraction) {
  // Bounded like the layouts: the game has a few dozen lines.
  constexpr std::size_t kMaxKept = 256;
  if (keptLines_.size() >= kMaxKept) keptLines_.clear();
  const LineKey<std::string_view> key{text, points_, fraction.x(), fraction.y()};
  auto found = keptLines_.find(key);
  // A line is kept from its second writing on: most lines of the start-up are written once.
  if (found == keptLines_.end()) {
    keptLines_.emplace(LineKey<std::string>{std::string(text), key.points, key.x, key.y},
                       KeptLine{});
    return nullptr;
  }
  KeptLine& kept = found->second;
  if (!kept.tried) {
    kept.tried = true;
    renderLine(kept, text, fraction);
  }
  return kept.pixels.isNull() ? nullptr : &kept;
}

void RasterSurface::renderLine(KeptLine& kept, std::string_view text, QPointF fraction) {
  // Room around the laid-out text for glyphs that overhang it; a line whose glyphs reach the
  // edge of that room is not kept.
  constexpr int kRoom = 4;
  const QStaticText& laidOut = layout(text);
  const QSize size = (laidOut.size().expandedTo(QSizeF(0, font().lineHeight)) * grid_.ratio() +
                      QSizeF(fraction.x(), fraction.y()))
                         .toSize() +
                     QSize(2 * kRoom + 1, 2 * kRoom + 1);
  QImage pixels = blankImage(size, grid_);
  {
    QPainter painter(&pixels);
    painter.setFont(font().font);
    painter.setPen(Qt::white);
    painter.drawStaticText((fraction + QPointF(kRoom, kRoom)) / grid_.ratio(), laidOut);
  }
  for (int row = 0; row < pixels.height(); ++row) {
    const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(row));
    const bool edgeRow = row == 0 || row == pixels.height() - 1;
    for (int column = 0; column < pixels.width(); ++column) {
      const bool edge = edgeRow || column == 0 || column == pixels.width() - 1;
      if (edge && line[column] != kBlackPixel) return;
    }
  }
  pixels.setDevicePixelRatio(1);
  kept.pixels = std::move(pixels);
  kept.offset = QPoint(-kRoom, -kRoom);
}

const QStaticText& RasterSurface::layout(std::string_view text) {
  // The game writes the same few dozen lines again and again; laying one out costs more than
  // drawing it. The bound only guards against an unforeseen flood of different texts.
  constexpr std::size_t kMaxKept = 512;
  if (layouts_.size() >= kMaxKept) layouts_.clear();
  const LineKey<std::string_view> key{text, font().font.pointSizeF(), 0, 0};
  auto found = layouts_.find(key);
  if (found == layouts_.end()) {
    QStaticText laidOut(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
    laidOut.prepare(QTransform::fromScale(grid_.ratio(), grid_.ratio()), font().font);
    found =
        layouts_
            .emplace(LineKey<std::string>{std::string(text), key.points, 0, 0}, std::move(laidOut))
            .first;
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

float RasterSurface::lineHeight() const {
  return static_cast<float>(grid_.toTwips(font().lineHeight));
}

QRect RasterSurface::takeDirty() {
  if (dirty_.empty()) return {};
  const QRectF logical(QPointF(dirty_.left, dirty_.top) / grid_.ratio(),
                       QSizeF(dirty_.width(), dirty_.height()) / grid_.ratio());
  dirty_ = {};
  return logical.toAlignedRect();
}

void RasterSurface::flush() {
  const QRect rect = takeDirty();
  if (onFlush_ && !rect.isEmpty()) onFlush_(rect);
}

void RasterSurface::ensureCovers(QSize logicalSize) {
  size_ = size_.expandedTo((QSizeF(logicalSize) * grid_.ratio()).toSize());
}

QRect RasterSurface::drawnArea() const {
  return QRect(0, 0, static_cast<int>(std::floor(image_.width() / grid_.ratio())),
               static_cast<int>(std::floor(image_.height() / grid_.ratio())));
}

QRgb RasterSurface::pixel(QPoint p) const {
  return image_.rect().contains(p) ? image_.pixel(p) : kBlackPixel;
}

QImage RasterSurface::toImage(const QRect& r) const {
  QImage picture = blankImage(r.size(), grid_);
  const QRect drawn = r & image_.rect();
  for (int row = drawn.top(); row <= drawn.bottom(); ++row) {
    std::memcpy(reinterpret_cast<QRgb*>(picture.scanLine(row - r.top())) + drawn.left() - r.left(),
                reinterpret_cast<const QRgb*>(image_.constScanLine(row)) + drawn.left(),
                std::size_t(drawn.width()) * sizeof(QRgb));
  }
  return picture;
}

}  // namespace qt
