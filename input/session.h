// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The game as every front end runs it: the window's events in, what the window does next out.
#pragma once

#include <optional>
#include <string>

#include "game/game.h"
#include "game/window_services.h"
#include "gfx/kept_drawing.h"
#include "input/game_controls.h"

namespace input {

// What the window does once an event has been handled.
struct Response {
  // The program has ended: the window goes and the program stops with status 0. Every later
  // event is ignored.
  bool ended = false;
  // The message the area shows now, to hand to screen readers as it is: its first line, and
  // its second after a line feed when there is one. Set when the handler wrote a message, even
  // the same text again; a message it wrote and then overwrote is not announced, as the screen
  // never showed it.
  std::optional<std::string> announcement;
  // Everything the handler drew, in twips; empty when it drew nothing. A text is covered as far
  // as its cell: its glyphs may reach a few pixels beyond.
  gfx::TwipsBox changed;
};

// One game in one window from load to end. It owns the game, what the input handlers work
// through, and the drawing kept since start-up; a front end turns its platform's events into
// these calls, draws on the surface and provides the window's services. Events come one at a
// time; an event that arrives while another is being handled (while a modal box is open) is
// ignored, but for the timer's tick.
class Session {
 public:
  Session(gfx::Surface& surface, game::WindowServices& window);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The load event: shows and maximises the window, prepares the game, starts the timer.
  Response Form_Load();
  // A key went down: 112..123 for F1..F12, 0 for any other key (functionKeyCode); Shift holds
  // the modifiers, kShiftMask, kCtrlMask and kAltMask added.
  Response Form_KeyDown(int KeyCode, int Shift);
  // A key typed a character into Text1, before Text1 applies it: its character code.
  Response text1_KeyPress(int KeyAscii);
  // A button went down at (X, Y) twips on the drawing area: kLeftButton, kRightButton or
  // kMiddleButton, 0 for any other.
  Response Form_MouseDown(int Button, int Shift, float X, float Y);
  // Timer1's tick.
  Response Timer1_Timer();
  // Pattern n chosen by a screen reader's button in the catalogue, as a left press on it.
  Response choose(int n);
  // Draws everything that still shows again, onto the surface made anew at another scale.
  Response redraw();

  bool ended() const { return ended_; }
  const game::GameState& state() const { return game_.state(); }
  // Whether the cursor bar blinks, which it does while Timer1 runs.
  bool cursorShown() const { return game_.timerOn(); }
  // The message the area shows now, as an announcement has it.
  std::string message() const;

 private:
  // Runs `handler` unless the program has ended or another event is being handled, and tells
  // what followed.
  template <class Handler>
  Response handle(Handler handler, bool nested = false);

  gfx::KeptDrawing kept_;
  game::Game game_;
  GameControls controls_;
  bool ended_ = false;
  int depth_ = 0;  // events being handled: more than one while a modal box is open
};

// The key code of function key Fn, 1 <= n <= 12; 0 for any other n. Every front end's key-down
// hands on this, and 0 for a key that is no function key.
int functionKeyCode(int n);

}  // namespace input
