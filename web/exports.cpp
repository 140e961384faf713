// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The entry points the page calls: the window's events, handed to the game's session; and the
// window's services as the page gives them.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "input/session.h"
#include "web/canvas_surface.h"
#include "web/page_imports.h"
#include "web/page_session.h"

#define RADAMIO_EXPORT(name) extern "C" __attribute__((export_name(name)))

namespace {

// The canvas has the ratio times the CSS scale device pixels to 15 twips. Past this many it would
// cost more memory than it shows (4001 x 2108 device pixels for the whole drawing); below, too
// few for anything to be seen.
constexpr double kMinDensity = 0.05;
constexpr double kMaxDensity = 4;
// The drawing from a sixty-fourth of its size to four times its size.
constexpr double kMinScale = 1.0 / 64;
constexpr double kMaxScale = 4;

int length(std::string_view text) { return static_cast<int>(text.size()); }

class PageWindow final : public game::WindowServices {
 public:
  // The page is on the screen, and its drawing area fills the viewport, from the start.
  void show() override {}
  void maximise() override {}
  void beep() override { page_beep(); }
  void startTimer(int milliseconds) override { page_start_timer(milliseconds); }
  void stopTimer() override { page_stop_timer(); }
  std::string text1() const override {
    std::string text(32, '\0');
    int size = page_text1(text.data(), length(text));
    if (size > length(text)) {
      text.resize(static_cast<std::size_t>(size));
      size = std::min(page_text1(text.data(), size), size);
    }
    text.resize(static_cast<std::size_t>(std::max(size, 0)));
    return text;
  }
  void setText1(std::string_view text) override { page_set_text1(text.data(), length(text)); }
  // Opens the page's modal dialog and returns at once, while the dialog is still open: the
  // handler's remaining steps run behind it. The help and the hint read and change nothing, so
  // the game is the same when the dialog closes as if they had waited for it.
  void messageBox(std::string_view title, std::string_view text) override {
    page_message_box(title.data(), length(title), text.data(), length(text));
  }
};

// A device pixel ratio and a CSS scale the canvas can be made for.
struct Density {
  double ratio;
  double scale;
};

// The scale as asked for, within its bounds; the ratio bounded so that the canvas keeps its CSS
// size and the drawing its place whatever the ratio: beyond the bounds the canvas is stretched or
// shrunk to its size on the screen.
Density usable(double devicePixelRatio, double cssScale) {
  const auto given = [](double value) { return std::isfinite(value) && value > 0 ? value : 1; };
  const double scale = std::clamp(given(cssScale), kMinScale, kMaxScale);
  return {std::clamp(given(devicePixelRatio), kMinDensity / scale, kMaxDensity / scale), scale};
}

// The page's window and its game, made by the load event and kept for the page's whole life.
struct Page {
  explicit Page(Density d) : surface(d.ratio, d.scale) {}

  web::CanvasSurface surface;
  PageWindow window;
  input::Session session{surface, window};
};

std::optional<Page> page;

// Hands the page what the session answered: the message to announce, if any. Returns 1 once the
// program has ended, 0 while it goes on.
int respond(const input::Response& response) {
  if (response.announcement) {
    const std::string& text = *response.announcement;
    page_announce(text.data(), length(text));
  }
  return response.ended ? 1 : 0;
}

// Hands the session an event, once the page has loaded.
template <class Event>
int handle(Event event) {
  return page ? respond(event(page->session)) : 0;
}

}  // namespace

const input::Session* web::pageSession() { return page ? &page->session : nullptr; }

// The load event, once: sizes the canvas for `devicePixelRatio` and the CSS scale (as redraw
// takes them; 1 when not given), draws the start-up and starts the timer. Each export returns 1
// once the program has ended, 0 while it goes on.
RADAMIO_EXPORT("load") int load(double devicePixelRatio, double cssScale) {
  if (page) return page->session.ended() ? 1 : 0;
  page.emplace(usable(devicePixelRatio, cssScale));
  return respond(page->session.Form_Load());
}

// A key went down: input::functionKeyCode for a function key, 0 for any other; the modifiers in
// input/codes.h's masks, added together.
RADAMIO_EXPORT("keyDown") int keyDown(int keyCode, int shift) {
  return handle([&](input::Session& s) { return s.Form_KeyDown(keyCode, shift); });
}

// A key typed a character into Text1, before Text1 applies it: its character code.
RADAMIO_EXPORT("keyPress") int keyPress(int keyAscii) {
  return handle([&](input::Session& s) { return s.text1_KeyPress(keyAscii); });
}

// A button went down at (x, y) CSS pixels from the drawing area's top-left: input/codes.h's
// button codes.
RADAMIO_EXPORT("mouseDown") int mouseDown(int button, int shift, double x, double y) {
  return handle([&](input::Session& s) {
    const gfx::PixelGrid& grid = page->surface.grid();
    return s.Form_MouseDown(button, shift, static_cast<float>(grid.toTwips(x)),
                            static_cast<float>(grid.toTwips(y)));
  });
}

// A screen reader's button in the catalogue chose pattern n, as a left press on it does.
RADAMIO_EXPORT("choose") int choose(int n) {
  return handle([&](input::Session& s) { return s.choose(n); });
}

// Timer1's tick.
RADAMIO_EXPORT("tick") int tick() {
  return handle([](input::Session& s) { return s.Timer1_Timer(); });
}

// Makes the canvas anew for another device pixel ratio and CSS scale (1 for a CSS pixel to 15
// twips, 0.5 for the drawing half as large) and draws everything that shows on it again, also
// once the program has ended. Presses map to twips through the same scale.
RADAMIO_EXPORT("redraw") int redraw(double devicePixelRatio, double cssScale) {
  if (!page) return 0;
  const Density d = usable(devicePixelRatio, cssScale);
  page->surface.setScale(d.ratio, d.scale);
  return respond(page->session.redraw());
}
