// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The desktop edition's drawing of a game at 96 dpi, which the other editions' tests hold theirs
// against; and how a screenshot of the Windows edition compares with it: boxes and lines pixel
// for pixel, text within a tolerance.
//
// Usage: desktop_drawing [--scale N] [--no-text] [STEP...] [--write PICTURE] [--texts TEXTS]
//                        [--compare SHOT.png X,Y] [--side-by-side OUT.png]
// The desktop edition draws on its pixel surface at 96 dpi, N device pixels a pixel (1 unless
// given), with every text left out under --no-text. After the start-up, steps are played on its
// session in order: --type TEXT types the characters into Text1, --enter presses Enter, --click X,Y
// left-clicks at (X, Y) twips, --tick ticks Timer1 once. --write saves the drawing, all the game
// draws (game/layout.h), in the format its name ends in; --texts writes one line per text drawn:
// the left, top, width and height of its cell in device pixels. --compare takes the drawing area
// of the screenshot from (X, Y) pixels on and exits 1 if it differs.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "fakes/fake_window.h"
#include "game/layout.h"
#include "input/codes.h"
#include "input/session.h"
#include "qt/painted_text.h"
#include "support/surface_image.h"
#include "support/text_box.h"

namespace {

constexpr double kDpi = 96;
// Where glyphs of the two editions may differ: a text's cell from its pen, widened this much on
// every side, for the advance and line height of two rasterisers and for glyphs that overhang.
constexpr int kTextMargin = 3;

// Forwards to the pixel surface, texts only if asked to, and notes every text's cell.
class NotingSurface final : public gfx::Surface {
 public:
  NotingSurface(gfx::PixelSurface& pixels, qt::PaintedText& text, bool withText)
      : pixels_(pixels), text_(text), withText_(withText) {}

  void fillRect(float x1, float y1, float x2, float y2, gfx::Rgb c) override {
    pixels_.fillRect(x1, y1, x2, y2, c);
  }
  void setPixel(float x, float y, gfx::Rgb c) override { pixels_.setPixel(x, y, c); }
  float drawText(float x, float y, std::string_view text, gfx::Rgb c) override {
    const gfx::PixelGrid& grid = pixels_.grid();
    const double advance = text_.advance(text, points_);
    textCells.push_back(
        QRectF(grid.toDeviceExact(x), grid.toDeviceExact(y), advance, text_.lineHeight(points_)));
    if (withText_) return pixels_.drawText(x, y, text, c);
    return static_cast<float>(grid.toTwips(advance / grid.ratio()));
  }
  void setFontSize(double points) override {
    points_ = points;
    pixels_.setFontSize(points);
  }
  float lineHeight() const override { return pixels_.lineHeight(); }
  void flush() override { pixels_.flush(); }

  // Each text's cell from its pen, its advance wide and a line high, in device pixels.
  std::vector<QRectF> textCells;

 private:
  gfx::PixelSurface& pixels_;
  qt::PaintedText& text_;
  bool withText_;
  double points_ = gfx::kDesignFontSize;
};

// The pixels where a text's glyphs may differ between two editions: its cell from the pixel of
// its pen, in whole pixels and widened on every side.
std::vector<QRect> textBoxes(const std::vector<QRectF>& cells, double ratio) {
  const int margin = int(kTextMargin * ratio);
  std::vector<QRect> boxes;
  for (const QRectF& c : cells) {
    const QPoint pen(int(std::floor(c.left() + 0.5)), int(std::floor(c.top() + 0.5)));
    boxes.push_back(QRect(pen, QSize(int(c.width()) + 1, int(c.height()) + 1))
                        .adjusted(-margin, -margin, margin, margin));
  }
  return boxes;
}

bool isInk(QRgb p) { return qGray(p) >= 128; }

struct TextVerdict {
  bool same;
  std::string why;
};

// Ink pixels of `a` in `box` with no ink of `b` within one pixel once b is moved by (dx, dy),
// and the other way round; `ink` is the ink of both that was looked at.
int unmatchedInk(const QImage& a, const QImage& b, const QRect& box, int dx, int dy, int& ink) {
  const auto inkAt = [](const QImage& image, const QRect& within, int x, int y) {
    return within.contains(x, y) && isInk(image.pixel(x, y));
  };
  const QRect whole = a.rect();
  const auto inkNear = [&](const QImage& image, int x, int y) {
    for (int ny = y - 1; ny <= y + 1; ++ny)
      for (int nx = x - 1; nx <= x + 1; ++nx)
        if (inkAt(image, whole, nx, ny)) return true;
    return false;
  };
  int unmatched = 0;
  ink = 0;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) {
      const bool inA = inkAt(a, whole, x, y), inB = inkAt(b, whole, x + dx, y + dy);
      ink += inA + inB;
      unmatched += (inA && !inkNear(b, x + dx, y + dy)) + (inB && !inkNear(a, x, y));
    }
  }
  return unmatched;
}

// Two renderings of one text by two rasterisers: Qt antialiases, GDI under wine draws IPA
// PGothic at these sizes unsmoothed; each hints the glyphs its own way, and GDI advances by whole
// pixels where Qt advances by fractions, so a long line drifts by a pixel or two. Read as ink
// (lighter than mid-grey), the same text at the same place and size, as measured on this machine
// at scales 1 and 2, has its ink within the same box give or take 2 pixels a side, 0.8 to 1.45
// times as much of it (the thin stroke of a 1 comes out fuller unsmoothed), and, looked at glyph
// by glyph (bands as wide as a line is high, half overlapping) once moved by up to 3 pixels across
// and 2 down, at most 5 % of it further than a pixel from the other's ink. The limits below leave
// room above that: a missing, moved, longer, shorter or resized text fails the first two, and one
// digit changed in a message fails the third (16 % to 29 % unmatched for each digit put in place
// of a 1, against the 10 % allowed). The words are also read, exactly, from the message area's
// label.
TextVerdict compareText(const QImage& desktop, const QImage& windows, const QRect& box) {
  QRect inkDesktop, inkWindows;
  int countDesktop = 0, countWindows = 0;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) {
      if (isInk(desktop.pixel(x, y))) {
        inkDesktop |= QRect(x, y, 1, 1);
        ++countDesktop;
      }
      if (isInk(windows.pixel(x, y))) {
        inkWindows |= QRect(x, y, 1, 1);
        ++countWindows;
      }
    }
  }
  if (countDesktop == 0 && countWindows == 0) return {true, {}};
  const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
  if (inkDesktop.isEmpty() != inkWindows.isEmpty() || !near(inkDesktop.left(), inkWindows.left()) ||
      !near(inkDesktop.top(), inkWindows.top()) || !near(inkDesktop.right(), inkWindows.right()) ||
      !near(inkDesktop.bottom(), inkWindows.bottom())) {
    char why[160];
    std::snprintf(why, sizeof why, "ink at (%d,%d)-(%d,%d) on the desktop, (%d,%d)-(%d,%d) here",
                  inkDesktop.left(), inkDesktop.top(), inkDesktop.right(), inkDesktop.bottom(),
                  inkWindows.left(), inkWindows.top(), inkWindows.right(), inkWindows.bottom());
    return {false, why};
  }
  const double ratio = double(countWindows) / std::max(countDesktop, 1);
  if (ratio < 0.6 || ratio > 1.6) {
    return {false, std::to_string(countWindows) + " ink pixels here, " +
                       std::to_string(countDesktop) + " on the desktop"};
  }
  const int band = std::max(box.height() - 2 * kTextMargin, 8);
  for (int left = box.left(); left <= box.right(); left += band / 2) {
    const QRect part(left, box.top(), std::min(band, box.right() + 1 - left), box.height());
    int fewest = 1 << 30, ink = 0;
    for (int dy = -2; dy <= 2; ++dy) {
      for (int dx = -3; dx <= 3; ++dx) {
        int looked = 0;
        const int unmatched = unmatchedInk(desktop, windows, part, dx, dy, looked);
        if (unmatched < fewest) {
          fewest = unmatched;
          ink = looked;
        }
      }
    }
    if (fewest > std::max(4.0, 0.1 * ink)) {
      return {false, "the glyphs at x = " + std::to_string(left) +
                         " differ: " + std::to_string(fewest) + " of " + std::to_string(ink) +
                         " ink pixels unmatched"};
    }
  }
  return {true, {}};
}

int compare(const QImage& desktop, const QImage& windows, const std::vector<QRect>& textBoxes,
            const QRect& cursorBar) {
  const QRect area = desktop.rect();
  QImage inText(desktop.size(), QImage::Format_Grayscale8);
  inText.fill(0);
  for (const QRect& box : textBoxes) {
    const QRect clipped = box & area;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
      std::memset(inText.scanLine(y) + clipped.left(), 1, std::size_t(clipped.width()));
  }
  // The cursor bar blinks: it may be lit in the screenshot, all of it.
  bool barLit = true;
  for (int y = cursorBar.top(); y <= cursorBar.bottom(); ++y)
    for (int x = cursorBar.left(); x <= cursorBar.right(); ++x)
      barLit = barLit && windows.pixel(x, y) == qRgb(255, 255, 255);
  int differing = 0;
  for (int y = 0; y < area.height(); ++y) {
    for (int x = 0; x < area.width(); ++x) {
      if (inText.scanLine(y)[x] || (barLit && cursorBar.contains(x, y))) continue;
      if (desktop.pixel(x, y) != windows.pixel(x, y)) {
        if (differing++ < 10) {
          std::fprintf(stderr, "pixel (%d, %d) is %06x, on the desktop %06x\n", x, y,
                       windows.pixel(x, y) & 0xffffff, desktop.pixel(x, y) & 0xffffff);
        }
      }
    }
  }
  int textsDiffering = 0;
  for (const QRect& box : textBoxes) {
    const TextVerdict v = compareText(desktop, windows, box & area);
    if (!v.same) {
      ++textsDiffering;
      std::fprintf(stderr, "text at (%d, %d): %s\n", box.left() + kTextMargin,
                   box.top() + kTextMargin, v.why.c_str());
    }
  }
  std::printf("%d pixels outside texts differ; %d of %zu texts differ\n", differing, textsDiffering,
              textBoxes.size());
  return differing == 0 && textsDiffering == 0 ? 0 : 1;
}

QPoint parsePoint(const std::string& text) {
  int x = 0, y = 0;
  std::sscanf(text.c_str(), "%d,%d", &x, &y);
  return {x, y};
}

struct Step {
  std::string name, value;
};

// What the command line asks for.
struct Request {
  double scale = 1;
  bool withText = true;
  std::vector<Step> steps;
  QString write, texts, shot, sideBySide;
  QPoint origin;
};

std::optional<Request> readCommandLine(int argc, char** argv) {
  Request r;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--scale" && hasValue) {
      r.scale = std::atof(argv[++i]);
    } else if (arg == "--no-text") {
      r.withText = false;
    } else if ((arg == "--type" || arg == "--click") && hasValue) {
      r.steps.push_back({arg, argv[++i]});
    } else if (arg == "--enter" || arg == "--tick") {
      r.steps.push_back({arg, {}});
    } else if (arg == "--write" && hasValue) {
      r.write = argv[++i];
    } else if (arg == "--texts" && hasValue) {
      r.texts = argv[++i];
    } else if (arg == "--compare" && i + 2 < argc) {
      r.shot = argv[++i];
      r.origin = parsePoint(argv[++i]);
    } else if (arg == "--side-by-side" && hasValue) {
      r.sideBySide = argv[++i];
    } else {
      std::fprintf(stderr, "desktop_drawing: cannot read %s\n", arg.c_str());
      return std::nullopt;
    }
  }
  return r;
}

// The desktop edition's session on its pixel surface, offscreen.
struct DesktopGame {
  explicit DesktopGame(const Request& r)
      : pixels(game::kDrawnRight, game::kDrawnBottom, gfx::PixelGrid(kDpi, r.scale), text),
        surface(pixels, text, r.withText) {}

  // Plays the step; false if it ended the program.
  bool play(const Step& step) {
    if (step.name == "--type") {
      for (const QChar c : QString::fromStdString(step.value)) {
        if (session.text1_KeyPress(c.unicode()).ended) return false;
        support::apply(window.text, c.unicode());
      }
    } else if (step.name == "--enter") {
      return !session.text1_KeyPress(input::kEnter).ended;
    } else if (step.name == "--click") {
      const QPoint p = parsePoint(step.value);
      session.Form_MouseDown(input::kLeftButton, 0, float(p.x()), float(p.y()));
    } else if (step.name == "--tick") {
      session.Timer1_Timer();
    }
    return true;
  }

  // All the game draws, in device pixels.
  QImage drawing() const {
    const QPoint corner = support::devicePixel(pixels, game::kDrawnRight, game::kDrawnBottom);
    return support::surfaceImage(pixels, QRect(QPoint(0, 0), corner));
  }

  // The cursor bar where it stands now, in device pixels.
  QRect cursorBar() const {
    const gfx::Geometry& g = session.state().geo;
    const float x = float(g.xp * g.mas + g.sx0) + float(g.spa0) / 3;
    const float y = float(g.yp * g.mas + g.sy0 - g.mas) + float(g.spa) / 2 + float(g.spa0) / 3;
    return QRect(support::devicePixel(pixels, x, y),
                 support::devicePixel(pixels, x + float(g.mas - g.spa - g.spa0),
                                      y + float(g.spa0) + float(g.spa) / 2));
  }

  qt::PaintedText text;
  gfx::PixelSurface pixels;
  NotingSurface surface;
  fakes::FakeWindow window;
  input::Session session{surface, window};
};

bool writeTexts(const QString& path, const std::vector<QRectF>& cells) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QTextStream lines(&file);
  for (const QRectF& c : cells) {
    lines << c.left() << ' ' << c.top() << ' ' << c.width() << ' ' << c.height() << '\n';
  }
  return true;
}

void saveSideBySide(const QImage& desktop, const QImage& other, const QString& path) {
  QImage both(desktop.width() * 2 + 8, desktop.height(), QImage::Format_RGB32);
  both.fill(qRgb(64, 64, 64));
  QPainter painter(&both);
  QImage left = desktop, right = other;
  left.setDevicePixelRatio(1);  // pixel for pixel, side by side
  right.setDevicePixelRatio(1);
  painter.drawImage(0, 0, left);
  painter.drawImage(desktop.width() + 8, 0, right);
  painter.end();
  both.save(path);
}

// Holds the screenshot against the desktop game's drawing: 0 if it shows the same, 1 if not, 2
// if it cannot be read.
int compareWithShot(const DesktopGame& d, const QImage& desktop, const Request& r) {
  QImage loaded;
  if (!loaded.load(r.shot)) {
    std::fprintf(stderr, "desktop_drawing: cannot read %s\n", qPrintable(r.shot));
    return 2;
  }
  const QImage shot =
      loaded.convertToFormat(QImage::Format_RGB32).copy(QRect(r.origin, desktop.size()));
  if (!r.sideBySide.isEmpty()) saveSideBySide(desktop, shot, r.sideBySide);
  return compare(desktop, shot, textBoxes(d.surface.textCells, d.pixels.grid().ratio()),
                 d.cursorBar());
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const std::optional<Request> request = readCommandLine(argc, argv);
  if (!request) return 2;
  DesktopGame d(*request);
  d.session.Form_Load();
  for (const Step& step : request->steps) {
    if (!d.play(step)) return 2;
  }
  const QImage desktop = d.drawing();
  if (!request->write.isEmpty() &&
      !desktop.convertToFormat(QImage::Format_RGB888).save(request->write)) {
    std::fprintf(stderr, "desktop_drawing: cannot write %s\n", qPrintable(request->write));
    return 2;
  }
  if (!request->texts.isEmpty() && !writeTexts(request->texts, d.surface.textCells)) {
    std::fprintf(stderr, "desktop_drawing: cannot write %s\n", qPrintable(request->texts));
    return 2;
  }
  return request->shot.isEmpty() ? 0 : compareWithShot(d, desktop, *request);
}
