// Start-up and the preparation of the one game.
#include "game/catalogue.h"
#include "game/game.h"
#include "gfx/checked.h"

namespace game {

using gfx::add;
using gfx::Corner;
using gfx::mul;
using gfx::sub;

void Game::Form_Load() {
  window_.show();
  window_.maximise();
  準備();
  window_.setTimerInterval(500);
  window_.setTimerEnabled(true);
}

void Game::準備() {
  for (int n = 1; n <= kPatterns; ++n) s_.ptxt(n) = kPatternTexts[static_cast<std::size_t>(n - 1)];

  gfx::Geometry& g = s_.geo;
  g.mas = 350;
  g.spx0 = 2000;
  g.spy0 = 3000;
  g.spa = 0;
  g.spa0 = 28;

  buildCatalogue(s_, drawing_);

  for (int c = 1; c <= 3; ++c) s_.rest(c) = 2;
  for (int col = 1; col <= 8; ++col) {
    for (int row = 1; row <= 3; ++row) s_.board(col, row) = kFree;
  }
  // The border keeps every cell test inside the grid: an offset of 2 meets it first.
  for (int col = 0; col <= 9; ++col) {
    s_.board(col, 0) = kBorder;
    s_.board(col, 4) = kBorder;
  }
  for (int col : {0, 9}) {
    for (int row = 1; row <= 3; ++row) s_.board(col, row) = kBorder;
  }

  g.sx0 = add(mul(g.mas, 4), g.spx0);
  g.sy0 = sub(g.spy0, mul(g.mas, 7));
  g.xp = 1;
  g.yp = 1;

  // A white box, then the black field over it, leaves a white border 2 * spa0 wide.
  const double spa = g.spa;
  const double spa0 = g.spa0;
  const double left = add(g.sx0, g.mas) - 2 * (1.5 * spa + spa0);
  const double top = sub(g.sy0, mul(2, add(g.spa0, g.spa)));
  const double right = add(add(g.sx0, mul(9, g.mas)), mul(2, add(g.spa0, g.spa)));
  const double bottom = add(g.sy0, mul(3, g.mas)) + 2 * (1.5 * spa + spa0);
  drawing_.fillBox(Corner::Absolute, static_cast<float>(left), static_cast<float>(top),
                   Corner::Absolute, static_cast<float>(right), static_cast<float>(bottom), 15);
  drawing_.fillBox(Corner::Absolute, sub(add(g.sx0, g.mas), g.spa), g.sy0, Corner::Absolute,
                   add(g.sx0, mul(9, g.mas)), add(add(g.sy0, mul(3, g.mas)), g.spa), 0);

  mymessage("置き方の番号は", "", 12);
}

}  // namespace game
