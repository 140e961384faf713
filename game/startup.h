// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Preparing the one game a window plays.
#pragma once

#include "feedback/message.h"
#include "game/state.h"
#include "gfx/drawing.h"

namespace game {

// The geometry values the preparation gives, in twips.
inline constexpr std::int16_t kCellSide = 350;        // mas
inline constexpr std::int16_t kCatalogueLeft = 2000;  // spx0
inline constexpr std::int16_t kCatalogueTop = 3000;   // spy0
inline constexpr std::int16_t kCellGap = 0;           // spa
inline constexpr std::int16_t kFrameMargin = 28;      // spa0

// Fills the pattern texts and geometry, parses and draws the catalogue, sets the stock, the grid
// and the cursor, draws the empty frame and writes the first prompt. Runs once, on a state fresh
// from its creation. The prompt goes to `messages`, which draws on `d` too.
void 準備(GameState& s, gfx::Drawing& d, feedback::MessageArea& messages);

}  // namespace game
