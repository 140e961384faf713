// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The desktop's drawing of the start-up, for the browser tests to hold the page's against.
//
// desktop_startup OUTDIR RATIO writes, for a screen of 96 dpi at the device pixel ratio RATIO:
//   startup.ppm         the surface after the load event, as the window shows it
//   startup_tick.ppm    the same after the first tick has drawn the cursor bar
//   startup_boxes.ppm   the start-up with every text left out: its boxes and points alone
//   texts.txt           one line per text drawn: left top width height in device pixels
// The surface covers the page's canvas and more, 1001 x 621 CSS pixels.
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "game/game.h"
#include "qt/raster_surface.h"
#include "qt/window_font.h"

namespace {

const QSize kCanvas(1001, 621);
constexpr double kDpi = 96;

struct Window final : game::WindowServices {
  void show() override {}
  void maximise() override {}
  void beep() override {}
  void setTimerInterval(int) override {}
  void setTimerEnabled(bool) override {}
  std::string text1() const override { return {}; }
  void setText1(std::string_view) override {}
  void messageBox(std::string_view, std::string_view) override {}
};

// Hands everything to the raster surface; texts only if `withText`, and their places either way.
struct Surface final : gfx::Surface {
  Surface(double ratio, bool withText) : raster(kCanvas, kDpi, ratio), withText(withText) {}

  void fillRect(float x1, float y1, float x2, float y2, gfx::Rgb c) override {
    raster.fillRect(x1, y1, x2, y2, c);
  }
  void setPixel(float x, float y, gfx::Rgb c) override { raster.setPixel(x, y, c); }
  void drawText(float x, float y, std::string_view text, gfx::Rgb c) override {
    if (withText) raster.drawText(x, y, text, c);
    const QFontMetricsF metrics(qt::windowFont(points));
    const double ratio = raster.grid().ratio();
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    texts.push_back(QRectF(raster.grid().toLogical(x) * ratio, raster.grid().toLogical(y) * ratio,
                           metrics.horizontalAdvance(s) * ratio, metrics.height() * ratio));
  }
  void setFontSize(double p) override {
    points = p;
    raster.setFontSize(p);
  }
  float lineHeight() const override { return raster.lineHeight(); }
  void flush() override {}

  qt::RasterSurface raster;
  bool withText;
  double points = gfx::kDesignFontSize;
  std::vector<QRectF> texts;
};

bool save(const QImage& image, const QString& path) {
  if (image.convertToFormat(QImage::Format_RGB888).save(path, "PPM")) return true;
  std::fprintf(stderr, "desktop_startup: cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: desktop_startup OUTDIR RATIO\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  const double ratio = std::stod(argv[2]);
  Window window;

  Surface full(ratio, true);
  game::Game game(full, window);
  game.Form_Load();
  if (!save(full.raster.toImage(), out + "/startup.ppm")) return 1;
  game.cursor().Timer1_Timer();
  if (!save(full.raster.toImage(), out + "/startup_tick.ppm")) return 1;

  Surface boxes(ratio, false);
  game::Game bare(boxes, window);
  bare.Form_Load();
  if (!save(boxes.raster.toImage(), out + "/startup_boxes.ppm")) return 1;

  QFile file(out + "/texts.txt");
  if (!file.open(QIODevice::WriteOnly)) return 1;
  QTextStream lines(&file);
  for (const QRectF& r : full.texts) {
    lines << r.left() << ' ' << r.top() << ' ' << r.width() << ' ' << r.height() << '\n';
  }
  return 0;
}
