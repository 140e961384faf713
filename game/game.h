// The game as its window sees it: the state, the drawing, and the procedures that change them.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/moves.h"
#include "game/state.h"
#include "game/window_services.h"
#include "gfx/drawing.h"

namespace game {

// One game per window, for the window's whole life. Every procedure runs to its end on the
// window's thread; none is re-entered.
class Game {
 public:
  Game(gfx::Surface& surface, WindowServices& window) : drawing_(surface), window_(window) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Start-up: show and maximise the window, prepare the game, start the 500 ms timer.
  void Form_Load();
  // Fills the pattern texts and geometry, draws the catalogue and the empty frame, sets the
  // stock, the grid and the cursor, and writes the first prompt.
  void 準備();
  // Handles one selected number: 1..16 puts that pattern down at the cursor (or refuses it);
  // anything else takes the last board off.
  void 繰り返し(const Number& num);
  void Timer1_Timer();
  void カーソル消去();
  void mymessage(std::string_view message1, std::string_view message2, std::int16_t mysize);

  const GameState& state() const { return s_; }
  WindowServices& window() { return window_; }
  gfx::Drawing& drawing() { return drawing_; }

 private:
  void takeOff();
  void putDown(std::int16_t n);
  void drawCell(std::int16_t n, int k, int colour);
  void advanceCursor();

  GameState s_;
  gfx::Drawing drawing_;
  WindowServices& window_;
};

}  // namespace game
