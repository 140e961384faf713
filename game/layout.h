// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// How far the game's drawing reaches, in twips.
#pragma once

#include "feedback/message.h"
#include "game/catalogue.h"
#include "game/startup.h"

namespace game {

// Everything the game draws lies within (0, 0)-(kDrawnRight, kDrawnBottom) twips, both edges
// included: nothing right of the message area, nothing below the cells of the catalogue's last
// row. A surface that keeps this much and shows black beyond it shows the whole game at any size.
inline constexpr float kDrawnRight = feedback::kMessageRight;
inline constexpr float kDrawnBottom =
    kCatalogueTop + kCellSide * (kRowStep * (kCatalogueRows - 1) + kCellsBelowAnchor);

}  // namespace game
