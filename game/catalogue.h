// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The catalogue of 16 placement patterns: their texts, parsing and drawing.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/state.h"
#include "gfx/drawing.h"

namespace game {

// Pattern n is nine two-character fields: its colour, then (column offset, row offset) of
// cells 0..3. Cell 0 is the anchor (0, 0). The order of the cells matters: the cell test takes
// them in this order and relies on meeting a border cell before it could leave the grid.
inline constexpr std::array<std::string_view, kPatterns> kPatternTexts{
    " 1 0 0 1 0 1-1 1-2", " 1 0 0 1 0 2 0 2-1", " 1 0 0 1 0 1 1 1 2", " 1 0 0 0 1 1 0 2 0",
    " 1 0 0 0 1 0 2 1 2", " 1 0 0 1 0 2 0 2 1", " 1 0 0 0 1 0 2 1 0", " 1 0 0 0 1 1 1 2 1",
    " 2 0 0 0 1 0 2 1 1", " 2 0 0 1 0 1-1 2 0", " 2 0 0 1 0 1-1 1 1", " 2 0 0 1 0 1 1 2 0",
    " 3 0 0 0 1 1 1 1 2", " 3 0 0 1 0 1-1 2-1", " 3 0 0 0 1 1 0 1-1", " 3 0 0 1 0 1 1 2 1",
};

// The value of the two characters of `text` at `position` (counting from 1): leading blanks
// skipped, an optional minus sign, digits up to the first other character. No digits read as 0.
// The field must lie within the text: the texts are the game's own, so one that does not is a
// programming error, and the program stops with a message.
std::int16_t fieldValue(std::string_view text, int position);

// The patterns stand in rows of kCatalogueColumns, kColumnStep cells apart across and kRowStep
// cells apart down.
inline constexpr std::int16_t kColumnStep = 6;
inline constexpr std::int16_t kRowStep = 4;
inline constexpr int kCatalogueColumns = 4;
inline constexpr int kCatalogueRows = kPatterns / kCatalogueColumns;
// No cell of a pattern lies more than this many cells below its anchor cell (3, 5, 7, 9 and 13
// reach so far).
inline constexpr int kCellsBelowAnchor = 2;

// Where pattern n (1..16) stands in the catalogue, in twips: the lower left corner of its anchor
// cell. The patterns stand in 4 rows of 4 from (spx0, spy0), 6 cells apart across and 4 down.
struct AnchorPoint {
  std::int16_t x = 0, y = 0;
  friend bool operator==(AnchorPoint, AnchorPoint) = default;
};
AnchorPoint anchorPoint(const gfx::Geometry& g, std::int16_t n);

// Parses ptxt(1..16) into pcol, pdx and pdy and draws each pattern with its number and marker
// bar as soon as it is read, in 4 rows of 4 from (spx0, spy0).
void buildCatalogue(GameState& s, gfx::Drawing& d);

}  // namespace game
