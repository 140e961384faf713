// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// What the game and its input handling need from the window, apart from drawing.
#pragma once

#include <string>
#include <string_view>

namespace game {

// Each front end implements it for its window (the Qt window, the page, the Win32 window); the
// tests use a recording fake. Every call comes from inside one of the window's event handlers.
class WindowServices {
 public:
  virtual ~WindowServices() = default;

  virtual void show() = 0;
  virtual void maximise() = 0;
  // The system's beep; the page plays a short tone of its own.
  virtual void beep() = 0;
  // Timer1: ticks every `milliseconds` from now on, in place of any period it ran with; no tick
  // comes while a handler runs. The game switches it through game::Timer1, never directly.
  virtual void startTimer(int milliseconds) = 0;
  // Timer1: no more ticks until the next start.
  virtual void stopTimer() = 0;
  // The text of the text box Text1, as UTF-8.
  virtual std::string text1() const = 0;
  virtual void setText1(std::string_view text) = 0;
  // Shows a message box titled `title` with one OK button; lines of `text` are separated by a
  // carriage return. On the desktop and on Windows it is modal and returns once the player has
  // closed it; the page cannot wait inside a handler, so there it opens a modal dialog and
  // returns at once, and the game takes no input until the dialog is closed.
  virtual void messageBox(std::string_view title, std::string_view text) = 0;
};

}  // namespace game
