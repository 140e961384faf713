// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The window as assistive technology sees it: its widgets, the frame and the catalogue.
#pragma once

#include <QRect>
#include <QWidget>

#include "game/state.h"

namespace qt {

// What the frame's table and the catalogue's buttons read from the window that shows the game,
// and what they ask of it. The window implements it beside QWidget.
class PlayedWindow {
 public:
  virtual ~PlayedWindow() = default;

  virtual const game::GameState& gameState() const = 0;
  // Whether the cursor bar blinks on its cell.
  virtual bool cursorShown() const = 0;
  // Chooses pattern n as a left press on it in the catalogue does, and shows what follows.
  virtual void choosePattern(int n) = 0;
  // A box of the drawing area, corners in twips, in global screen pixels.
  virtual QRect onScreen(double left, double top, double right, double bottom) const = 0;
};

// Has Qt give every window that is a PlayedWindow an accessible interface that holds, besides
// its widgets, the frame as a table of 3 rows by 8 columns whose cells say what lies on them,
// and the catalogue as 16 buttons named by number, described by colour and shape, that choose
// their pattern when pressed. Neither is a widget: they take no focus and draw nothing. To be
// called before anything asks for a window's interface; calling it again does nothing.
void installAccessibleWindow();

// Tells assistive technology which cells of the window's frame read differently since the last
// call: a board put down or taken off, the cursor moved or stopped.
void announceFrameChanges(QWidget& window);

}  // namespace qt
