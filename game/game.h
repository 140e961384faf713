// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The game as its window drives it: the start-up and the handling of each selected number.
#pragma once

#include <cstdint>

#include "feedback/cursor.h"
#include "feedback/message.h"
#include "game/rules.h"
#include "game/state.h"
#include "game/timer.h"
#include "game/window_services.h"
#include "gfx/drawing.h"

namespace game {

// One game per window, for the window's whole life. Every procedure runs to its end on the
// window's thread; none is re-entered.
class Game {
 public:
  Game(gfx::Surface& surface, WindowServices& window)
      : drawing_(surface),
        cursor_(drawing_, s_.geo),
        messages_(drawing_),
        window_(window),
        timer_(window) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Start-up: show and maximise the window, prepare the game, start the 500 ms timer.
  void Form_Load();
  // Handles one selected number: 1..16 puts that pattern down at the cursor (or refuses it);
  // anything else takes the last board off. Always switches the timer on first.
  void 繰り返し(const Number& num);

  const GameState& state() const { return s_; }
  // The cursor bar; the window's timer ticks it.
  feedback::Cursor& cursor() { return cursor_; }
  // The message area, for the window to read out.
  const feedback::MessageArea& messages() const { return messages_; }
  // Whether Timer1 runs, and so the cursor bar blinks.
  bool timerOn() const { return timer_.enabled(); }

 private:
  void takeOff();
  void putDown(std::int16_t n);
  // Draws the four cells of the board in history slot i in palette entry `colour`.
  void drawBoard(std::int16_t i, int colour);

  GameState s_;
  gfx::Drawing drawing_;
  feedback::Cursor cursor_;
  feedback::MessageArea messages_;
  WindowServices& window_;
  Timer1 timer_;
};

}  // namespace game
