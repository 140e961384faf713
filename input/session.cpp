// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Handing the window's events to the game, and telling the window what followed.
#include "input/session.h"

#include "input/codes.h"
#include "input/keyboard.h"
#include "input/mouse.h"

namespace input {

Session::Session(gfx::Surface& surface, game::WindowServices& window)
    : kept_(surface), game_(kept_, window), controls_(game_, window) {}

template <class Handler>
Response Session::handle(Handler handler, bool nested) {
  if (ended_ || (depth_ > 0 && !nested)) return Response{ended_, std::nullopt, {}};
  ++depth_;
  const unsigned long written = game_.messages().written();
  const After after = handler();
  --depth_;
  if (after == After::EndProgram) ended_ = true;
  Response response{ended_, std::nullopt, kept_.takeChanged()};
  if (game_.messages().written() != written) response.announcement = message();
  return response;
}

Response Session::Form_Load() {
  return handle([this] {
    game_.Form_Load();
    return After::Continue;
  });
}

Response Session::Form_KeyDown(int KeyCode, int Shift) {
  return handle([&] { return input::Form_KeyDown(controls_, KeyCode, Shift); });
}

Response Session::text1_KeyPress(int KeyAscii) {
  return handle([&] { return input::text1_KeyPress(controls_, KeyAscii); });
}

Response Session::Form_MouseDown(int Button, int Shift, float X, float Y) {
  return handle([&] {
    input::Form_MouseDown(controls_, game_.state().geo, Button, Shift, X, Y);
    return After::Continue;
  });
}

// The bar blinks on while a box is open: the tick is the one event that may come meanwhile.
Response Session::Timer1_Timer() {
  return handle(
      [this] {
        game_.cursor().Timer1_Timer();
        return After::Continue;
      },
      true);
}

Response Session::choose(int n) {
  return handle([&] {
    input::choose(controls_, n);
    return After::Continue;
  });
}

// Also once the program has ended: a page that cannot close shows the game where it stopped.
Response Session::redraw() {
  kept_.replay();
  return Response{ended_, std::nullopt, kept_.takeChanged()};
}

std::string Session::message() const {
  std::string text = game_.messages().line1();
  if (!game_.messages().line2().empty()) text.append("\n").append(game_.messages().line2());
  return text;
}

int functionKeyCode(int n) { return n >= 1 && n <= 12 ? kKeyF1 + n - 1 : 0; }

}  // namespace input
