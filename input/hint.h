// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The hint box: which numbers still lead to a complete frame.
#pragma once

#include <string>
#include <string_view>

#include "game/state.h"
#include "game/window_services.h"

namespace input {

// What the hint says of a complete frame.
inline constexpr std::string_view kHintComplete = "もう完成しています";
// Before the numbers that can go down at the cursor and still lead to a complete frame.
inline constexpr std::string_view kHintNumbers = "完成につながる番号: ";
// The first line in a dead end, where no number leads to a complete frame; the second line is
// the full frame's advice, its two lines joined by a blank.
inline constexpr std::string_view kHintDeadEnd = "今のままでは完成できません";

// For the frame as it stands: kHintComplete when it is complete; else kHintNumbers and those
// numbers in increasing order, joined by ", " (kHintNumbers + "4, 10, 12"); else, in a dead end,
// two lines joined by a carriage return saying to take boards off.
std::string hintText(const game::GameState& s);

// Shows the hint in a modal box titled with the game's name, like the help; returns once it has
// been closed. It changes no game state.
void showHint(game::WindowServices& window, const game::GameState& s);

}  // namespace input
