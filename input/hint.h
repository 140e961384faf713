// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The hint box: which numbers still lead to a complete frame.
#pragma once

#include <string>

#include "game/state.h"
#include "game/window_services.h"

namespace input {

// For the frame as it stands: "もう完成しています" when it is complete; else the numbers that can
// go down at the cursor and still lead to a complete frame, "完成につながる番号: 4, 10, 12"; else,
// in a dead end, two lines joined by a carriage return saying to take boards off.
std::string hintText(const game::GameState& s);

// Shows the hint in a modal box titled with the game's name, like the help; returns once it has
// been closed. It changes no game state.
void showHint(game::WindowServices& window, const game::GameState& s);

}  // namespace input
