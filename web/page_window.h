// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The window's services as the page gives them.
#pragma once

#include "game/window_services.h"

namespace web {

class PageWindow final : public game::WindowServices {
 public:
  // The page is on the screen, and its drawing area fills the viewport, from the start.
  void show() override {}
  void maximise() override {}
  void beep() override;
  void startTimer(int milliseconds) override;
  void stopTimer() override;
  std::string text1() const override;
  void setText1(std::string_view text) override;
  // Opens the page's modal dialog and returns at once, while the dialog is still open: the
  // handler's remaining steps run behind it. The help and the hint read and change nothing, so
  // the game is the same when the dialog closes as if they had waited for it.
  void messageBox(std::string_view title, std::string_view text) override;
};

}  // namespace web
