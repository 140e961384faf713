// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The window's layout every front end shares: its drawing area at creation, the text box Text1,
// and how far the game's drawing reaches; in twips and points.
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

// The window's drawing area when it is created, before it is maximised.
inline constexpr double kCreationWidth = 10200;
inline constexpr double kCreationHeight = 8580;

// Text1, the one-line text box the player types numbers into. It lies right of everything the
// game draws.
inline constexpr double kText1Left = 21000;
inline constexpr double kText1Top = 7440;
inline constexpr double kText1Width = 855;
inline constexpr double kText1Height = 450;
inline constexpr double kText1FontSize = 11.25;  // points

}  // namespace game
