// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The game's one window, with its text box Text1 and its timer Timer1, made of Win32's own parts.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "game/game.h"
#include "game/window_services.h"
#include "input/game_controls.h"
#include "win32/accessibility.h"
#include "win32/dib_surface.h"

namespace win32 {

// Shows the persistent drawing surface and turns Windows' messages into the game's handlers. It
// keeps no game logic of its own: the game runs without it, through WindowServices.
class Form1 final : public game::WindowServices {
 public:
  // Makes the window, hidden, its drawing area 10200 x 8580 twips and centred on its screen,
  // with Text1 in it, holding the focus once the window is shown.
  explicit Form1(HINSTANCE instance);
  ~Form1() override;
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;

  // The load event: shows and maximises the window, prepares the game and starts the timer.
  void Form_Load();

  // How the program ends at once; by default the window goes and the message loop is told to
  // end with status 0.
  void setEndProgram(std::function<void()> end) { endProgram_ = std::move(end); }

  // What screen readers need besides Text1: a hidden static that names Text1 番号, a static over
  // the message area that holds each message, and Windows' accessibility libraries. Made when a
  // screen reader runs as the window is first painted, or when one asks for any part of the
  // window; later calls do nothing.
  void connectAccessibility();

  HWND handle() const { return hwnd_; }
  HWND text1Window() const { return Text1; }
  // The message area as screen readers see it; none until they are there.
  HWND messageLabel() const { return label_; }
  game::Game& game() { return game_; }
  DibSurface& surface() { return surface_; }
  const Accessibility& accessibility() const { return accessibility_; }

  void show() override;
  void maximise() override;
  void beep() override;
  void setTimerInterval(int milliseconds) override;
  void setTimerEnabled(bool on) override;
  std::string text1() const override;
  void setText1(std::string_view text) override;
  void messageBox(std::string_view title, std::string_view text) override;

 private:
  static LRESULT CALLBACK formProc(HWND window, UINT message, WPARAM w, LPARAM l);
  static LRESULT CALLBACK text1Proc(HWND window, UINT message, WPARAM w, LPARAM l);
  static LRESULT CALLBACK labelProc(HWND window, UINT message, WPARAM w, LPARAM l);
  LRESULT onForm(UINT message, WPARAM w, LPARAM l);
  LRESULT onText1(UINT message, WPARAM w, LPARAM l);
  LRESULT onLabel(UINT message, WPARAM w, LPARAM l);

  void paint(HWND window);
  // Once the window is on the screen: its icon, and the screen reader's parts if one runs.
  void afterFirstPaint();
  void mouseDown(UINT message, WPARAM w, LPARAM l);
  void startTimer();
  // Hands a key-down to the key preview; true if the program has ended.
  bool keyDown(WPARAM virtualKey);
  // Hands a typed character to Text1's handler; true if the program has ended.
  bool keyPress(WPARAM character);
  // What a handler's result asks for once it has drawn: true if the program has ended.
  bool after(bool endProgram);
  // Puts on the screen what the last handler drew, and has the message read out if it changed.
  void publish();
  // Text1 and the message label at their places and Text1 in its font, for the window's DPI.
  void layOut();
  void changeDpi(unsigned dpi, const RECT& suggested);
  // The message area in the window's pixels, edges included.
  RECT messageArea() const;

  HWND hwnd_;
  DibSurface surface_;
  game::Game game_;
  input::GameControls controls_;
  HFONT text1Font_;
  HWND Text1;
  WNDPROC text1Default_;
  HWND label_ = nullptr;  // the message area, as screen readers see it
  WNDPROC labelDefault_ = nullptr;
  Accessibility accessibility_;
  unsigned long announced_ = 0;  // messages written when the last was read out
  int interval_ = 0;
  bool timerOn_ = false;
  bool showPending_ = false;
  bool painted_ = false;
  bool accessibilityAsked_ = false;
  std::function<void()> endProgram_;
};

}  // namespace win32
