// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The preparation of the one game: catalogue, stock, grid, cursor, frame and the first prompt.
#include "game/startup.h"

#include "game/catalogue.h"
#include "game/checked.h"
#include "game/texts.h"

namespace game {

namespace {

using gfx::Corner;

void setGeometry(gfx::Geometry& g) {
  g.mas = kCellSide;
  g.spx0 = kCatalogueLeft;
  g.spy0 = kCatalogueTop;
  g.spa = kCellGap;
  g.spa0 = kFrameMargin;
}

void setGrid(GameState& s) {
  for (int col = 1; col <= kFrameColumns; ++col) {
    for (int row = 1; row <= kFrameRows; ++row) s.board(col, row) = kFree;
  }
  // The border keeps every cell test inside the grid: an offset of 2 meets it first.
  for (int col = 0; col <= kFrameColumns + 1; ++col) {
    s.board(col, 0) = kBorder;
    s.board(col, kFrameRows + 1) = kBorder;
  }
  for (int col : {0, kFrameColumns + 1}) {
    for (int row = 1; row <= kFrameRows; ++row) s.board(col, row) = kBorder;
  }
}

// A white box, then the black field over it, leaves a white border 2 * spa0 wide.
void drawFrame(const gfx::Geometry& g, gfx::Drawing& d) {
  const double spa = g.spa;
  const double spa0 = g.spa0;
  const std::int16_t margin = mul(2, add(g.spa0, g.spa));
  const double left = add(g.sx0, g.mas) - 2 * (1.5 * spa + spa0);
  const double top = sub(g.sy0, margin);
  const double right = add(add(g.sx0, mul(kFrameColumns + 1, g.mas)), margin);
  const double bottom = add(g.sy0, mul(kFrameRows, g.mas)) + 2 * (1.5 * spa + spa0);
  d.fillBox(Corner::Absolute, static_cast<float>(left), static_cast<float>(top), Corner::Absolute,
            static_cast<float>(right), static_cast<float>(bottom), gfx::kBrightWhite);
  d.fillBox(Corner::Absolute, sub(add(g.sx0, g.mas), g.spa), g.sy0, Corner::Absolute,
            add(g.sx0, mul(kFrameColumns + 1, g.mas)),
            add(add(g.sy0, mul(kFrameRows, g.mas)), g.spa), gfx::kBlack);
}

}  // namespace

void 準備(GameState& s, gfx::Drawing& d, feedback::MessageArea& messages) {
  for (int n = 1; n <= kPatterns; ++n) s.ptxt(n) = kPatternTexts[static_cast<std::size_t>(n - 1)];
  setGeometry(s.geo);
  buildCatalogue(s, d);
  for (int c = 1; c <= kColours; ++c) s.rest(c) = kStockPerColour;
  setGrid(s);

  gfx::Geometry& g = s.geo;
  // The frame stands 4 cells right of the catalogue's left edge and 7 cells above its first row.
  g.sx0 = add(mul(g.mas, 4), g.spx0);
  g.sy0 = sub(g.spy0, mul(g.mas, 7));
  g.xp = 1;
  g.yp = 1;

  drawFrame(g, d);
  messages.mymessage(kFirstPrompt, "", feedback::kMessageSize);
}

}  // namespace game
