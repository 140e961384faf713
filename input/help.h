// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The how-to-play box.
#pragma once

#include <string>

#include "game/window_services.h"

namespace input {

// The three lines of help joined by a single carriage return each: 63 characters.
std::string helpText();

// Shows the help in a modal box titled with the game's name, game::kTitle; returns once it has
// been closed. It reads and changes no game state.
void 説明(game::WindowServices& window);

}  // namespace input
