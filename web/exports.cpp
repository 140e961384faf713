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

// The canvas is sized by the ratio times the scale; beyond this it would cost more memory than
// it shows.
constexpr double kMinRatio = 0.5;
constexpr double kMaxRatio = 4;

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

// The page's window and its game, made by the load event and kept for the page's whole life.
struct Page {
  explicit Page(double ratio) : surface(ratio, 1) {}

  web::CanvasSurface surface;
  PageWindow window;
  input::Session session{surface, window};
};

std::optional<Page> page;

double usableRatio(double ratio) {
  if (!std::isfinite(ratio) || ratio <= 0) return 1;
  return std::clamp(ratio, kMinRatio, kMaxRatio);
}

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

// The load event, once: sizes the canvas for `devicePixelRatio`, draws the start-up and starts
// the timer. Each export returns 1 once the program has ended, 0 while it goes on.
RADAMIO_EXPORT("load") int load(double devicePixelRatio) {
  if (page) return page->session.ended() ? 1 : 0;
  page.emplace(usableRatio(devicePixelRatio));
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
// twips, 2 for the drawing twice as large) and draws everything that shows on it again, also once
// the program has ended.
RADAMIO_EXPORT("redraw") int redraw(double devicePixelRatio, double cssScale) {
  if (!page) return 0;
  const double ratio = usableRatio(devicePixelRatio);
  const double scale = std::isfinite(cssScale) && cssScale > 0 ? cssScale : 1;
  page->surface.setScale(ratio, std::clamp(scale, kMinRatio / ratio, kMaxRatio / ratio));
  return respond(page->session.redraw());
}
