// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Turning mouse presses into selected numbers and commands.
#include "input/mouse.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "game/checked.h"
#include "input/codes.h"

namespace input {

namespace {

// Positions are far from any real screen beyond this; clamping keeps the band arithmetic in
// range while leaving the result outside 1..16.
constexpr double kFarAway = 1e12;

// The bands: row bands 3 cells high, column bands 6 cells wide, 4 patterns to a row.
constexpr std::int16_t kRowBand = 3;
constexpr std::int16_t kColumnBand = 6;
constexpr std::int16_t kPerRow = 4;

long long nearestWhole(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<long long>(std::nearbyint(std::fmax(-kFarAway, std::fmin(kFarAway, v))));
}

game::Number asNumber(long long n) {
  if (n >= INT16_MIN && n <= INT16_MAX) return static_cast<std::int16_t>(n);
  return static_cast<double>(n);
}

}  // namespace

std::optional<long long> selectedNumber(const gfx::Geometry& g, float X, float Y) {
  if (!(Y > game::sub(g.spy0, g.mas))) return std::nullopt;
  // The row bands are 3 cells high though the catalogue rows are drawn 4 apart; rows 4 and 5
  // of the bands fold back onto the last catalogue row below.
  const long long q = nearestWhole(double{Y} - g.spy0) / game::mul(g.mas, kRowBand);
  const long long p = nearestWhole(double{X} - g.spx0) / game::mul(g.mas, kColumnBand);
  long long n = kPerRow * q + p + 1;
  if (double{X} - g.spx0 > game::mul(game::mul(g.mas, kColumnBand), kPerRow)) n -= 1;
  if (n > game::kPatterns) n -= kPerRow;
  if (n > game::kPatterns) n -= kPerRow;
  return n;
}

void choose(Controls& c, long long n) {
  c.setText1(std::to_string(n));
  c.繰り返し(asNumber(n));
  c.setText1("");
}

void Form_MouseDown(Controls& c, const gfx::Geometry& g, int Button, int /*Shift*/, float X,
                    float Y) {
  if (Button == kLeftButton && Y < kHelpCornerBottom && X < kHelpCornerRight) c.説明();
  if (Button == kLeftButton) {
    if (const auto n = selectedNumber(g, X, Y)) choose(c, *n);
  }
  if (Button == kRightButton) {
    c.setText1("");
    c.繰り返し(std::int16_t{0});
  }
}

}  // namespace input
