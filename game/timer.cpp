// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Switching Timer1 and setting its interval.
#include "game/timer.h"

namespace game {

void Timer1::setInterval(int milliseconds) {
  interval_ = milliseconds;
  if (enabled_) window_.startTimer(interval_);
}

void Timer1::setEnabled(bool on) {
  if (on && !enabled_) window_.startTimer(interval_);
  if (!on && enabled_) window_.stopTimer();
  enabled_ = on;
}

}  // namespace game
