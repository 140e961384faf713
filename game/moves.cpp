// Handling a selected number: putting a board down, refusing it, taking the last one off.
#include <cmath>

#include "game/game.h"
#include "gfx/checked.h"

namespace game {

using gfx::add;
using gfx::Corner;
using gfx::mul;
using gfx::sub;

std::optional<std::int16_t> patternNumber(const Number& num) {
  double value = 0;
  if (const auto* i = std::get_if<std::int16_t>(&num)) {
    value = *i;
  } else {
    // The default rounding mode sends a value exactly halfway to the even neighbour.
    value = std::nearbyint(std::get<double>(num));
  }
  // NaN fails both comparisons, so it ends up here too: a take-off, like every other stranger.
  if (!(value >= 1 && value <= kPatterns)) return std::nullopt;
  return static_cast<std::int16_t>(value);
}

Verdict judge(const GameState& s, std::int16_t n) {
  if (s.placed == kBoardsToFill) return Verdict::FrameFull;
  if (sub(s.rest(s.pcol(n)), 1) < 0) return Verdict::NoStock;
  for (int k = 0; k < 4; ++k) {
    // Stop at the first taken cell: a later cell may lie outside the grid.
    const int col = add(s.geo.xp, s.pdx(n, k));
    const int row = add(s.geo.yp, s.pdy(n, k));
    if (s.board(col, row) > 0) return Verdict::Blocked;
  }
  return Verdict::Accept;
}

std::string numberLabel(std::int16_t n) {
  const std::string text = "  " + std::to_string(n);
  return text.substr(text.size() - 2);
}

void Game::繰り返し(const Number& num) {
  window_.setTimerEnabled(true);
  if (const auto n = patternNumber(num)) {
    putDown(*n);
  } else {
    takeOff();
  }
}

void Game::takeOff() {
  if (s_.placed == 0) return;
  カーソル消去();
  s_.placed = sub(s_.placed, 1);
  const std::int16_t i = s_.placed;
  s_.geo.xp = s_.hx(i);
  s_.geo.yp = s_.hy(i);
  const std::int16_t n = s_.hn(i);
  const std::int16_t c = s_.pcol(n);
  s_.rest(c) = add(s_.rest(c), 1);
  mymessage(numberLabel(n) + "番を取り除きました", "", 12);
  for (int k = 0; k < 4; ++k) {
    drawCell(n, k, 0);
    s_.board(add(s_.geo.xp, s_.pdx(n, k)), add(s_.geo.yp, s_.pdy(n, k))) = kFree;
  }
}

void Game::putDown(std::int16_t n) {
  const std::int16_t c = s_.pcol(n);
  mymessage(numberLabel(n) + "番号が押されました", "", 12);
  switch (judge(s_, n)) {
    case Verdict::FrameFull:
      mymessage("板を取り除いて", "やり直して下さい", 12);
      return;
    case Verdict::NoStock:
      window_.beep();
      mymessage(numberLabel(n) + "番号が押されましたが", " 同じ色板は２枚までです", 12);
      return;
    case Verdict::Blocked:
      window_.beep();
      mymessage(numberLabel(n) + "番号が押されましたが 置けません", "別の番号を選んでください", 12);
      return;
    case Verdict::Accept:
      break;
  }
  カーソル消去();
  s_.rest(c) = sub(s_.rest(c), 1);
  s_.shade = s_.rest(c) == 1 ? 0 : 10;
  const std::int16_t i = s_.placed;
  s_.hx(i) = s_.geo.xp;
  s_.hy(i) = s_.geo.yp;
  s_.hn(i) = n;
  s_.placed = add(s_.placed, 1);
  for (int k = 0; k < 4; ++k) {
    drawCell(n, k, add(s_.pcol(n), s_.shade));
    s_.board(add(s_.geo.xp, s_.pdx(n, k)), add(s_.geo.yp, s_.pdy(n, k))) = n;
  }
  if (s_.placed == kBoardsToFill) {
    mymessage("完成おめでとう", "", 20);
    window_.setTimerEnabled(false);
    return;
  }
  advanceCursor();
}

void Game::drawCell(std::int16_t n, int k, int colour) {
  const gfx::Geometry& g = s_.geo;
  const std::int16_t x = add(mul(add(s_.pdx(n, k), g.xp), g.mas), g.sx0);
  const std::int16_t y = add(mul(add(s_.pdy(n, k), g.yp), g.mas), g.sy0);
  drawing_.fillBox(Corner::Absolute, x, y, Corner::Relative, sub(g.mas, g.spa), sub(g.spa, g.mas),
                   colour);
}

void Game::advanceCursor() {
  // The anchor cell itself is never tested: the first step leaves it.
  do {
    s_.geo.yp = add(s_.geo.yp, 1);
    if (s_.geo.yp >= 4) {
      s_.geo.yp = 1;
      s_.geo.xp = add(s_.geo.xp, 1);
    }
  } while (s_.board(s_.geo.xp, s_.geo.yp) != kFree);
}

}  // namespace game
