// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The entry points the page calls: the window's events, handed to the game's handlers.
#include <algorithm>
#include <cmath>
#include <optional>

#include "game/game.h"
#include "input/game_controls.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "web/canvas_surface.h"
#include "web/page_window.h"
#include "web/spoken_messages.h"

#define RADAMIO_EXPORT(name) extern "C" __attribute__((export_name(name)))

namespace {

// The canvas is sized by the ratio; beyond this it would cost more memory than it shows.
constexpr double kMinRatio = 0.5;
constexpr double kMaxRatio = 4;

// The window and its game, made by the load event and kept for the page's whole life.
struct Form1 {
  explicit Form1(double ratio)
      : surface(ratio), game(surface, window), controls(game, window), spoken(game.messages()) {
    surface.setBeforeDrawing([this] { spoken.catchUp(); });
  }

  web::CanvasSurface surface;
  web::PageWindow window;
  game::Game game;
  input::GameControls controls;
  web::SpokenMessages spoken;
  bool ended = false;
};

std::optional<Form1> form;

double usableRatio(double ratio) {
  if (!std::isfinite(ratio) || ratio <= 0) return 1;
  return std::clamp(ratio, kMinRatio, kMaxRatio);
}

// Runs a handler, unless there is no game or the program has ended, and reads out its last
// message. Returns 1 once the program has ended, 0 while it goes on.
template <class Handler>
int handle(Handler&& handler) {
  if (!form || form->ended) return 1;
  const input::After after = handler(*form);
  form->spoken.catchUp();
  if (after == input::After::EndProgram) form->ended = true;
  return form->ended ? 1 : 0;
}

}  // namespace

// The load event, once: sizes the canvas for `devicePixelRatio`, draws the start-up and starts
// the timer.
RADAMIO_EXPORT("load") void load(double devicePixelRatio) {
  if (form) return;
  form.emplace(usableRatio(devicePixelRatio));
  handle([](Form1& f) {
    f.game.Form_Load();
    return input::After::Continue;
  });
}

// A key went down: key code 112 for F1 and so on, modifiers Shift 1, Ctrl 2, Alt 4 added.
RADAMIO_EXPORT("keyDown") int keyDown(int keyCode, int shift) {
  return handle([&](Form1& f) { return input::Form_KeyDown(f.controls, keyCode, shift); });
}

// A key typed a character into Text1, before Text1 applies it: its character code.
RADAMIO_EXPORT("keyPress") int keyPress(int keyAscii) {
  return handle([&](Form1& f) { return input::text1_KeyPress(f.controls, keyAscii); });
}

// A button went down at (x, y) CSS pixels from the drawing area's top-left: left 1, right 2,
// middle 4.
RADAMIO_EXPORT("mouseDown") void mouseDown(int button, int shift, double x, double y) {
  handle([&](Form1& f) {
    input::Form_MouseDown(f.controls, f.game.state().geo, button, shift,
                          static_cast<float>(f.surface.grid().toTwips(x)),
                          static_cast<float>(f.surface.grid().toTwips(y)));
    return input::After::Continue;
  });
}

// Timer1's tick.
RADAMIO_EXPORT("tick") void tick() {
  handle([](Form1& f) {
    f.game.cursor().Timer1_Timer();
    return input::After::Continue;
  });
}
