// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The 16-colour palette by which every colour of the game is drawn.
#pragma once

#include <array>
#include <cstdint>

namespace gfx {

struct Rgb {
  std::uint8_t r, g, b;
  friend bool operator==(Rgb, Rgb) = default;
};

// The classic 16 colours of the PC text modes; index 0 is also the window's back colour.
// clang-format off
inline constexpr std::array<Rgb, 16> palette{{
    {0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
    {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
    {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
    {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
}};
// clang-format on

// The two entries the game draws by name; the rest are board colours.
inline constexpr int kBlack = 0;         // the back colour: drawing in it erases
inline constexpr int kBrightWhite = 15;  // the fore colour: text, points, borders, the cursor

inline constexpr Rgb kForeColour = palette[kBrightWhite];

// The palette entry of a colour, or -1 for a colour that is not in the palette.
int paletteIndexOf(Rgb colour);

}  // namespace gfx
