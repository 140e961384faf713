// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The input's controls bound to a game and the window that shows it.
#pragma once

#include "game/game.h"
#include "game/window_services.h"
#include "input/controls.h"

namespace input {

class GameControls final : public Controls {
 public:
  GameControls(game::Game& game, game::WindowServices& window) : game_(game), window_(window) {}

  void 繰り返し(const game::Number& num) override { game_.繰り返し(num); }
  std::string text1() const override { return window_.text1(); }
  void setText1(std::string_view text) override { window_.setText1(text); }
  void 説明() override;
  void showHint() override;

 private:
  game::Game& game_;
  game::WindowServices& window_;
};

}  // namespace input
