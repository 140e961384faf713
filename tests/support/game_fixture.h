// A game on a recording surface with a fake window, ready to play after start-up.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/fake_window.h"
#include "game/game.h"
#include "gfx/recording_surface.h"
#include "support/full_game.h"

namespace support {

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

  std::vector<std::string> described() const {
    std::vector<std::string> out;
    for (const auto& op : surface.ops()) out.push_back(gfx::describe(op));
    return out;
  }

  // The texts drawn since the last clear, in order.
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& op : surface.ops())
      if (op.kind == gfx::DrawOp::Kind::Text) out.push_back(op.text);
    return out;
  }

  const game::GameState& state() const { return game.state(); }

  gfx::RecordingSurface surface;
  fakes::FakeWindow window;
  game::Game game{surface, window};
};

}  // namespace support
