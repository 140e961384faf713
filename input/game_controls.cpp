// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Binding the input's controls to the game and its window.
#include "input/game_controls.h"

#include "input/help.h"
#include "input/hint.h"

namespace input {

void GameControls::説明() { input::説明(window_); }

void GameControls::showHint() { input::showHint(window_, game_.state()); }

}  // namespace input
