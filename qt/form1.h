// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The game's one window, with its text box Text1 and its timer Timer1.
#pragma once

#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "game/window_services.h"
#include "gfx/pixel_surface.h"
#include "input/session.h"
#include "qt/accessible_window.h"
#include "qt/caret.h"
#include "qt/message_label.h"
#include "qt/painted_text.h"

namespace qt {

// Shows the pixel surface the game draws on and hands Qt's events to the session, then does what
// the session answers: repaints what was drawn, announces the message, ends the program. It keeps
// no game logic of its own: the game runs without it, through WindowServices.
class Form1 final : public QWidget, public game::WindowServices, public PlayedWindow {
 public:
  explicit Form1(QWidget* parent = nullptr);

  // The load event: shows and maximises the window, prepares the game and starts the timer.
  void Form_Load();
  // Timer1's tick: the cursor bar and Text1's caret blink.
  void Timer1_Timer();

  // How the program ends at once; by default the event loop stops with status 0.
  void setEndProgram(std::function<void()> end) { endProgram_ = std::move(end); }

  const input::Session& session() const { return session_; }
  const game::GameState& gameState() const override { return session_.state(); }
  void choosePattern(int n) override;
  bool cursorShown() const override { return session_.cursorShown(); }
  QRect onScreen(double left, double top, double right, double bottom) const override;
  gfx::PixelSurface& surface() { return surface_; }
  // Twips to logical pixels and back, through the screen's logical DPI.
  double toPixels(double twips) const { return surface_.grid().toLogical(twips); }
  double toTwips(double pixels) const { return surface_.grid().toTwips(pixels); }

  // Follows the window's screen: on one of another logical DPI or device pixel ratio, everything
  // is drawn again at its scale. Called when the window moves to another screen and when its
  // screen's DPI changes.
  void followScreen();
  // Draws everything again on `grid`, and places Text1 and the message area by it.
  void setPixelGrid(const gfx::PixelGrid& grid);

  void show() override { QWidget::show(); }
  void maximise() override;
  void beep() override;
  void startTimer(int milliseconds) override;
  void stopTimer() override;
  std::string text1() const override;
  void setText1(std::string_view text) override;
  void messageBox(std::string_view title, std::string_view text) override;

  TickedLineEdit* const Text1;
  QTimer* const Timer1;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Hands a key to the session as the game sees it; true if the program has ended.
  bool handleKey(const QKeyEvent& event, bool typedIntoText1);
  // Does what the session answered to an event.
  void respond(const input::Response& response);
  // Puts on the screen what was drawn since the last time.
  void showDrawn();
  void placeControls();
  // Twips to whole logical pixels, for the window's and Text1's geometry.
  int pixels(double twips) const { return surface_.grid().toWholeLogical(twips); }

  PaintedText text_;
  gfx::PixelSurface surface_;
  input::Session session_;
  MessageLabel* const messageLabel_;   // the message area for screen readers
  QMessageBox* box_ = nullptr;         // the help and hint box, once it has been opened
  int boxOpenings_ = 0;                // how often a box has been opened
  QMetaObject::Connection screenDpi_;  // to the DPI changes of the window's screen
  std::function<void()> endProgram_;
};

}  // namespace qt
