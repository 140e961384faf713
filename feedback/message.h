// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The two-line message area at the top right of the window.
#pragma once

#include <cstdint>
#include <string_view>

#include "gfx/drawing.h"

namespace feedback {

// The area, in twips: nothing else is ever drawn inside it.
inline constexpr float kMessageLeft = 7000;
inline constexpr float kMessageTop = 500;
inline constexpr float kMessageRight = 15000;
inline constexpr float kMessageBottom = 2000;

// Sizes in points: most messages, the congratulation, and the size left in force between them.
inline constexpr std::int16_t kMessageSize = 12;
inline constexpr std::int16_t kCongratulationSize = 20;
inline constexpr double kSizeBetweenMessages = 11;

// Clears the area and writes message1 at its top-left and message2 one line lower, both at
// `mysize` points. Leaves the font at kSizeBetweenMessages and the pen after message2.
void mymessage(gfx::Drawing& d, std::string_view message1, std::string_view message2,
               std::int16_t mysize);

}  // namespace feedback
