// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Timer1's two settings, its interval and its switch, over the window's timer.
#pragma once

#include "game/window_services.h"

namespace game {

// The timer as the game sets it. Switching on a running timer leaves its period alone, so that
// a move does not put the next blink off; a new interval takes effect at once on a running
// timer; switching off stops it. Both settings start at 0 and off.
class Timer1 {
 public:
  explicit Timer1(WindowServices& window) : window_(window) {}

  void setInterval(int milliseconds);
  void setEnabled(bool on);
  int interval() const { return interval_; }
  bool enabled() const { return enabled_; }

 private:
  WindowServices& window_;
  int interval_ = 0;
  bool enabled_ = false;
};

}  // namespace game
