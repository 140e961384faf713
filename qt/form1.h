// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The game's one window, with its text box Text1 and its timer Timer1.
#pragma once

#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "game/game.h"
#include "game/window_services.h"
#include "input/game_controls.h"
#include "qt/accessible_window.h"
#include "qt/caret.h"
#include "qt/message_label.h"
#include "qt/raster_surface.h"

namespace qt {

// Shows the persistent drawing surface and turns Qt's events into the game's handlers. It keeps
// no game logic of its own: the game runs without it, through WindowServices.
class Form1 final : public QWidget, public game::WindowServices, public PlayedWindow {
 public:
  explicit Form1(QWidget* parent = nullptr);

  // The load event: shows and maximises the window, prepares the game and starts the timer.
  void Form_Load();

  // How the program ends at once; by default the event loop stops with status 0.
  void setEndProgram(std::function<void()> end) { endProgram_ = std::move(end); }

  game::Game& game() { return game_; }
  const game::GameState& gameState() const override { return game_.state(); }
  void choosePattern(int n) override;
  // The cursor bar blinks while the timer runs.
  bool cursorShown() const override { return Timer1->isActive(); }
  QRect onScreen(double left, double top, double right, double bottom) const override;
  qt::RasterSurface& surface() { return surface_; }
  // Twips to logical pixels and back, through the screen's logical DPI.
  double toPixels(double twips) const { return surface_.grid().toLogical(twips); }
  double toTwips(double pixels) const { return surface_.grid().toTwips(pixels); }

  void show() override { QWidget::show(); }
  void maximise() override;
  void beep() override;
  void setTimerInterval(int milliseconds) override;
  void setTimerEnabled(bool on) override;
  std::string text1() const override;
  void setText1(std::string_view text) override;
  void messageBox(std::string_view title, std::string_view text) override;

  TickedLineEdit* const Text1;
  QTimer* const Timer1;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Handles a key as the game sees it; true if the program has ended.
  bool handleKey(const QKeyEvent& event, bool typedIntoText1);
  // Puts on the screen what the last handler drew.
  void publish();
  // Twips to whole logical pixels, for the window's and Text1's geometry.
  int pixels(double twips) const { return surface_.grid().toWholeLogical(twips); }

  qt::RasterSurface surface_;
  game::Game game_;
  input::GameControls controls_;
  MessageLabel* const messageLabel_;  // the message area for screen readers
  QMessageBox* box_ = nullptr;        // the help and hint box, once it has been opened
  int boxOpenings_ = 0;               // how often a box has been opened
  std::function<void()> endProgram_;
};

}  // namespace qt
