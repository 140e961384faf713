// Parsing the pattern texts and drawing the catalogue.
#include "game/catalogue.h"

#include "gfx/checked.h"

namespace game {

using gfx::add;
using gfx::Corner;
using gfx::mul;
using gfx::sub;

std::int16_t fieldValue(std::string_view text, int position) {
  const std::string_view field = text.substr(static_cast<std::size_t>(position - 1), 2);
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  const bool negative = i < field.size() && field[i] == '-';
  if (negative) ++i;
  long value = 0;
  for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
    value = value * 10 + (field[i] - '0');
  }
  return gfx::narrow16(negative ? -value : value);
}

namespace {

void parseAndDrawPattern(GameState& s, gfx::Drawing& d, std::int16_t n, std::int16_t x,
                         std::int16_t y) {
  const gfx::Geometry& g = s.geo;
  s.pcol(n) = fieldValue(s.ptxt(n), 1);
  for (int k = 0; k < 4; ++k) {
    s.pdx(n, k) = fieldValue(s.ptxt(n), 4 * k + 3);
    s.pdy(n, k) = fieldValue(s.ptxt(n), 4 * k + 5);
    // The pen goes back to the anchor point before every cell: the cells are relative to it.
    d.plotPoint(Corner::Absolute, x, y);
    d.fillBox(Corner::Relative, mul(g.mas, s.pdx(n, k)), mul(g.mas, s.pdy(n, k)), Corner::Relative,
              sub(g.mas, g.spa), sub(g.spa, g.mas), s.pcol(n));
  }
  d.plotPoint(Corner::Absolute, sub(x, g.mas), sub(y, g.mas));
  d.printLine(n);
  // The marker bar: 20 twips high, on the anchor cell's top edge, 28 short of its right edge.
  d.fillBox(Corner::Absolute, x, sub(sub(y, g.mas), 20), Corner::Absolute, sub(add(x, g.mas), 28),
            sub(y, g.mas), 15);
}

}  // namespace

void buildCatalogue(GameState& s, gfx::Drawing& d) {
  const gfx::Geometry& g = s.geo;
  std::int16_t n = 0;
  std::int16_t y = g.spy0;
  for (int row = 0; row < 4; ++row) {
    std::int16_t x = g.spx0;
    for (int column = 0; column < 4; ++column) {
      n = add(n, 1);
      parseAndDrawPattern(s, d, n, x, y);
      x = add(x, mul(g.mas, 6));
    }
    y = add(y, mul(g.mas, 4));
  }
}

}  // namespace game
