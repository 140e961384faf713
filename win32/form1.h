// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The game's one window, with its text box Text1 and its timer Timer1, made of Win32's own parts.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "game/window_services.h"
#include "gfx/pixel_surface.h"
#include "input/session.h"
#include "win32/accessibility.h"
#include "win32/gdi_text.h"

namespace win32 {

// Turns Windows' messages into the session's events, shows the image the game draws on and does
// what each event's response says. It keeps no rule of the game: the session does.
class Form1 final : public game::WindowServices {
 public:
  // Makes the window, hidden, its drawing area game::kCreationWidth x game::kCreationHeight and
  // centred on its screen, with Text1 in it, holding the focus once the window is shown.
  explicit Form1(HINSTANCE instance);
  ~Form1() override;
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;

  // The load event: shows and maximises the window, prepares the game and starts the timer.
  void Form_Load();

  // How the program ends at once: when the session ends it, and when the window is closed
  // (its close button, its system menu's Close, WM_CLOSE from anywhere, Windows' session ending).
  // By default the window goes, and as it goes the message loop is told to end with status 0.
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
  const input::Session& session() const { return session_; }
  // The window's image, in its device pixels.
  const gfx::PixelSurface& surface() const { return surface_; }
  unsigned dpi() const { return static_cast<unsigned>(surface_.grid().dpi()); }
  const Accessibility& accessibility() const { return accessibility_; }

  void show() override;
  void maximise() override;
  void beep() override;
  void startTimer(int milliseconds) override;
  void stopTimer() override;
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
  // Does what an event's response says: puts what was drawn on the screen, hands the message to
  // screen readers, ends the program. True if it has ended.
  bool respond(const input::Response& response);
  // Has the window repaint what was drawn since the last time.
  void invalidateDrawn();
  // Text1 and the message label at their places and Text1 in its font, for the window's DPI.
  void layOut();
  void changeDpi(unsigned dpi, const RECT& suggested);
  // The message area in the window's pixels, edges included.
  RECT messageArea() const;

  HWND hwnd_;
  GdiText text_;
  gfx::PixelSurface surface_;
  input::Session session_;
  HFONT text1Font_;
  HWND Text1;
  WNDPROC text1Default_;
  HWND label_ = nullptr;  // the message area, as screen readers see it
  WNDPROC labelDefault_ = nullptr;
  Accessibility accessibility_;
  bool showPending_ = false;
  bool painted_ = false;
  bool accessibilityAsked_ = false;
  std::function<void()> endProgram_;
};

}  // namespace win32
