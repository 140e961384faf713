// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The words for cells and patterns, and how they are put together.
#include "game/words.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "game/catalogue.h"
#include "game/rules.h"

namespace game {

namespace {

// The pieces that cellWords and patternWords join; none holds a space, so the one space in a
// cell's words is the one cellWords puts between number and colour.
constexpr std::string_view kFreeCell = "空き";
constexpr std::string_view kCursor = "、カーソル";
constexpr std::string_view kNumberSuffix = "番";
constexpr std::string_view kAnchor = "起点";
constexpr std::string_view kAnchorRow = "起点の行";
constexpr std::string_view kAnchorColumn = "起点の列";
constexpr std::string_view kRowsUp = "行上";
constexpr std::string_view kRowsDown = "行下";
constexpr std::string_view kColumnsRight = "列";
constexpr std::string_view kRight = "右に";
constexpr std::string_view kRowIs = "は";
constexpr std::string_view kAnd = "、";
constexpr std::string_view kEnd = "。";
constexpr std::string_view kRowNumber = "行目";
constexpr std::string_view kColumnNumber = "列目";

// The colours as the palette draws them: navy, green and teal; light cyan, red and magenta.
constexpr std::array<std::pair<int, std::string_view>, 6> kColourNames{{
    {1, "紺"},
    {2, "緑"},
    {3, "青緑"},
    {1 + kLightShade, "水色"},
    {2 + kLightShade, "赤"},
    {3 + kLightShade, "赤紫"},
}};

// A negative dy lies above the anchor, a positive one below: dy -2 gives "2行上", dy 1 gives "1行下",
// dy 0 gives "起点の行".
std::string rowOf(int dy) {
  if (dy == 0) return std::string(kAnchorRow);
  return std::to_string(dy < 0 ? -dy : dy) + std::string(dy < 0 ? kRowsUp : kRowsDown);
}

// A square with dx 0 is the anchor itself on the anchor's row, else in the anchor's column; dx 1
// gives "右に1列".
std::string squareAt(int dx, int dy) {
  if (dx == 0) return std::string(dy == 0 ? kAnchor : kAnchorColumn);
  return std::string(kRight) + std::to_string(dx) + std::string(kColumnsRight);
}

}  // namespace

// Scans the six entries; any other entry ends in broken with the entry's number.
std::string_view colourName(int entry) {
  for (const auto& [e, name] : kColourNames) {
    if (e == entry) return name;
  }
  broken("no board is drawn in this palette entry", entry);
}

// A board on the cell gives its number through hn and its drawn colour through boardColour, "3番
// 紺"; a free cell gives "空き".
std::string cellWords(const GameState& s, int col, int row, bool cursorShown) {
  std::string words;
  if (const auto i = boardAt(s, col, row)) {
    words = patternName(s.hn(*i)) + " " + std::string(colourName(boardColour(s, *i)));
  } else {
    words = kFreeCell;
  }
  if (cursorShown && s.geo.xp == col && s.geo.yp == row) words += kCursor;
  return words;
}

std::string patternName(int n) { return std::to_string(n) + std::string(kNumberSuffix); }

std::string patternWords(const GameState& s, int n) {
  // Pairs compare dy first, so sorting puts the rows top first and each row left to right: (0,1),
  // (-2,1), (0,0), (-1,1) become (-2,1), (-1,1), (0,0), (0,1).
  std::array<std::pair<int, int>, kCellsPerBoard> squares;  // (dy, dx): by rows, then across
  for (int k = 0; k < kCellsPerBoard; ++k) squares[k] = {s.pdy(n, k), s.pdx(n, k)};
  std::sort(squares.begin(), squares.end());
  std::string words = std::string(colourName(s.pcol(n))) + std::string(kEnd);
  for (int k = 0; k < kCellsPerBoard; ++k) {
    const auto [dy, dx] = squares[k];
    // The first square of a row brings the row's name and "は", a later one "、"; the row closes
    // with "。" when the next square's dy differs or none is left, which for the sorted example
    // gives "2行上は右に1列。1行上は右に1列。起点の行は起点、右に1列。".
    const bool rowStarts = k == 0 || squares[k - 1].first != dy;
    words += rowStarts ? rowOf(dy) + std::string(kRowIs) : std::string(kAnd);
    words += squareAt(dx, dy);
    if (k + 1 == kCellsPerBoard || squares[k + 1].first != dy) words += kEnd;
  }
  return words;
}

std::string rowWords(int row) { return std::to_string(row) + std::string(kRowNumber); }
std::string columnWords(int col) { return std::to_string(col) + std::string(kColumnNumber); }

// With sx0 200, sy0 100 and mas 400, cell (2, 1) spans left 1000 to right 1400 and top 100 to
// bottom 500.
CellBox frameCellBox(const gfx::Geometry& g, int col, int row) {
  const double left = g.sx0 + g.mas * col;
  const double bottom = g.sy0 + g.mas * row;
  return {left, bottom - g.mas, left + g.mas, bottom};
}

// The anchor point is the cell's bottom-left corner, so the box reaches one mas up and one mas
// right from it.
CellBox patternCellBox(const gfx::Geometry& g, int n) {
  const AnchorPoint p = anchorPoint(g, static_cast<std::int16_t>(n));
  return {double(p.x), double(p.y - g.mas), double(p.x + g.mas), double(p.y)};
}

}  // namespace game
