// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// A game on a recording surface with a fake window, ready to play after start-up; and a state
// prepared on its own, for what the preparation draws.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/fake_window.h"
#include "fakes/recording_surface.h"
#include "game/game.h"
#include "game/startup.h"
#include "support/full_game.h"

namespace support {

// Every operation recorded so far, one line each as the golden files have them.
inline std::vector<std::string> described(const fakes::RecordingSurface& surface) {
  std::vector<std::string> out;
  for (const auto& op : surface.ops()) out.push_back(fakes::describe(op));
  return out;
}

class GameFixture : public ::testing::Test {
 protected:
  // Runs the start-up and forgets what it drew and asked, so a test sees only its own steps.
  void SetUp() override {
    game.Form_Load();
    surface.clear();
    window.calls.clear();
  }

  // Hands each number to the game as a 16-bit integer.
  void play(const std::vector<int>& numbers) {
    for (int n : numbers) game.繰り返し(static_cast<std::int16_t>(n));
  }

  std::vector<std::string> described() const { return support::described(surface); }

  // The texts drawn since the last clear, in order.
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& op : surface.ops())
      if (op.kind == fakes::DrawOp::Kind::Text) out.push_back(op.text);
    return out;
  }

  const game::GameState& state() const { return game.state(); }

  fakes::RecordingSurface surface;
  fakes::FakeWindow window;
  game::Game game{surface, window};
};

// 準備 run on a fresh state; everything it drew is kept.
class PreparedFixture : public ::testing::Test {
 protected:
  void SetUp() override { game::準備(s_, drawing_, messages_); }

  std::vector<std::string> described() const { return support::described(surface); }
  const game::GameState& state() const { return s_; }

  fakes::RecordingSurface surface;

 private:
  gfx::Drawing drawing_{surface};
  feedback::MessageArea messages_{drawing_};
  game::GameState s_;
};

}  // namespace support
