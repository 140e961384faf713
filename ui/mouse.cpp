// Turning mouse presses into selected numbers and commands.
#include "ui/mouse.h"

#include <cmath>
#include <string>

#include "gfx/checked.h"
#include "ui/help.h"

namespace ui {

namespace {

// Positions are far from any real screen beyond this; clamping keeps the band arithmetic in
// range while leaving the result outside 1..16.
constexpr double kFarAway = 1e12;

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
  if (!(Y > gfx::sub(g.spy0, g.mas))) return std::nullopt;
  // The row bands are 3 cells high though the catalogue rows are drawn 4 apart; rows 4 and 5
  // of the bands fold back onto the last catalogue row below.
  const long long q = nearestWhole(double{Y} - g.spy0) / gfx::mul(g.mas, 3);
  const long long p = nearestWhole(double{X} - g.spx0) / gfx::mul(g.mas, 6);
  long long n = 4 * q + p + 1;
  if (double{X} - g.spx0 > gfx::mul(gfx::mul(g.mas, 6), 4)) n -= 1;
  if (n > 16) n -= 4;
  if (n > 16) n -= 4;
  return n;
}

void Form_MouseDown(game::Game& g, int Button, int /*Shift*/, float X, float Y) {
  if (Button == kLeftButton && Y < 500 && X < 3000) 説明(g.window());
  if (Button == kLeftButton) {
    if (const auto n = selectedNumber(g.state().geo, X, Y)) {
      g.window().setText1(std::to_string(*n));
      g.繰り返し(asNumber(*n));
      g.window().setText1("");
    }
  }
  if (Button == kRightButton) {
    g.window().setText1("");
    g.繰り返し(std::int16_t{0});
  }
}

}  // namespace ui
