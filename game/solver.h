// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Looking ahead: which numbers still lead from the frame as it stands to a complete one.
#pragma once

#include <cstdint>
#include <vector>

#include "game/state.h"

namespace game {

// The patterns that can go down at the cursor now and still lead to a complete frame, in
// ascending order. Every completion is searched with the game's own rules: the stock of two
// boards a colour, the cell test in catalogue order and the cursor's column order. Empty on a
// full frame and in a dead end.
std::vector<std::int16_t> winningNumbers(const GameState& s);

// How many different sequences of put-downs complete the frame from where it stands; 1 on a
// complete frame, 0 in a dead end.
long completions(const GameState& s);

}  // namespace game
