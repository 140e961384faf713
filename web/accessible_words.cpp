// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The entry points that give the page what screen readers say about the frame and the catalogue,
// in the game's own words (game/words.h), and where on the drawing each cell and pattern lies.
#include <array>
#include <string>
#include <utility>

#include "game/state.h"
#include "game/words.h"
#include "web/page_session.h"

#define RADAMIO_EXPORT(name) extern "C" __attribute__((export_name(name)))

namespace {

// What the last call gave, kept for the page to read from the module's memory.
std::string kept;
std::array<double, 4> box{};

int keep(std::string words) {
  kept = std::move(words);
  return static_cast<int>(kept.size());
}

const double* keep(const game::CellBox& b) {
  box = {b.left, b.top, b.right, b.bottom};
  return box.data();
}

bool isRow(int row) { return row >= 1 && row <= game::kFrameRows; }
bool isColumn(int col) { return col >= 1 && col <= game::kFrameColumns; }
bool isPattern(int n) { return n >= 1 && n <= game::kPatterns; }

}  // namespace

// Each entry point below that gives words keeps them, UTF-8, where words() points until the next
// call, and returns their length in bytes: 0 for a row, column or pattern that does not exist,
// and for what the game holds before the load event.
RADAMIO_EXPORT("words") const char* words() { return kept.data(); }

RADAMIO_EXPORT("frameName") int frameName() { return keep(std::string(game::kFrameName)); }

// Row 1..3, column 1..8: "2行目", "5列目".
RADAMIO_EXPORT("rowWords") int rowWords(int row) {
  return keep(isRow(row) ? game::rowWords(row) : "");
}
RADAMIO_EXPORT("columnWords") int columnWords(int col) {
  return keep(isColumn(col) ? game::columnWords(col) : "");
}

// What lies on every frame cell and whether the cursor blinks there, "空き", "3番 紺、カーソル":
// row by row from the top, each from the left, separated by line feeds.
RADAMIO_EXPORT("frameWords") int frameWords() {
  const input::Session* session = web::pageSession();
  if (!session) return keep("");
  std::string words;
  for (int row = 1; row <= game::kFrameRows; ++row) {
    for (int col = 1; col <= game::kFrameColumns; ++col) {
      if (!words.empty()) words += '\n';
      words += game::cellWords(session->state(), col, row, session->cursorShown());
    }
  }
  return keep(std::move(words));
}

// Pattern n, 1..16: its name, "3番", and its colour and squares row by row from the anchor.
RADAMIO_EXPORT("patternName") int patternName(int n) {
  return keep(isPattern(n) ? game::patternName(n) : "");
}
RADAMIO_EXPORT("patternWords") int patternWords(int n) {
  const input::Session* session = web::pageSession();
  return keep(session && isPattern(n) ? game::patternWords(session->state(), n) : "");
}

// The box of frame cell (col, row), and of pattern n's anchor cell, where a press chooses it: four
// numbers, left, top, right and bottom in twips, kept where the returned pointer points until the
// next call; null for a cell or pattern that does not exist, or before the load event.
RADAMIO_EXPORT("cellBox") const double* cellBox(int col, int row) {
  const input::Session* session = web::pageSession();
  if (!session || !isColumn(col) || !isRow(row)) return nullptr;
  return keep(game::frameCellBox(session->state().geo, col, row));
}
RADAMIO_EXPORT("patternBox") const double* patternBox(int n) {
  const input::Session* session = web::pageSession();
  if (!session || !isPattern(n)) return nullptr;
  return keep(game::patternCellBox(session->state().geo, n));
}
