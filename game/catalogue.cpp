// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Parsing the pattern texts and drawing the catalogue.
#include "game/catalogue.h"

#include "game/checked.h"

namespace game {

namespace {

using gfx::Corner;

// The marker bar over each pattern's anchor cell: its height, and how far short of the cell's
// right edge it ends. Fixed numbers of the catalogue, not geometry values.
constexpr std::int16_t kMarkerHeight = 20;
constexpr std::int16_t kMarkerShortfall = 28;

}  // namespace

std::int16_t fieldValue(std::string_view text, int position) {
  if (position < 1 || static_cast<std::size_t>(position) + 1 > text.size()) {
    broken("pattern field outside its text", position);
  }
  const std::string_view field = text.substr(static_cast<std::size_t>(position - 1), 2);
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  const bool negative = i < field.size() && field[i] == '-';
  if (negative) ++i;
  long value = 0;
  for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
    value = value * 10 + (field[i] - '0');
  }
  return narrow16(negative ? -value : value);
}

namespace {

void parseAndDrawPattern(GameState& s, gfx::Drawing& d, std::int16_t n, std::int16_t x,
                         std::int16_t y) {
  const gfx::Geometry& g = s.geo;
  s.pcol(n) = fieldValue(s.ptxt(n), 1);
  for (int k = 0; k < kCellsPerBoard; ++k) {
    s.pdx(n, k) = fieldValue(s.ptxt(n), 4 * k + 3);
    s.pdy(n, k) = fieldValue(s.ptxt(n), 4 * k + 5);
    // The pen goes back to the anchor point before every cell: the cells are relative to it.
    d.plotPoint(Corner::Absolute, x, y);
    d.fillBox(Corner::Relative, mul(g.mas, s.pdx(n, k)), mul(g.mas, s.pdy(n, k)), Corner::Relative,
              sub(g.mas, g.spa), sub(g.spa, g.mas), s.pcol(n));
  }
  d.plotPoint(Corner::Absolute, sub(x, g.mas), sub(y, g.mas));
  d.printLine(n);
  d.fillBox(Corner::Absolute, x, sub(sub(y, g.mas), kMarkerHeight), Corner::Absolute,
            sub(add(x, g.mas), kMarkerShortfall), sub(y, g.mas), gfx::kBrightWhite);
}

}  // namespace

AnchorPoint anchorPoint(const gfx::Geometry& g, std::int16_t n) {
  const std::int16_t row = narrow16((n - 1) / kCatalogueColumns);
  const std::int16_t column = narrow16((n - 1) % kCatalogueColumns);
  return {add(g.spx0, mul(column, mul(g.mas, kColumnStep))),
          add(g.spy0, mul(row, mul(g.mas, kRowStep)))};
}

void buildCatalogue(GameState& s, gfx::Drawing& d) {
  for (std::int16_t n = 1; n <= kPatterns; ++n) {
    const AnchorPoint p = anchorPoint(s.geo, n);
    parseAndDrawPattern(s, d, n, p.x, p.y);
  }
}

}  // namespace game
