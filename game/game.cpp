// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Start-up and move handling: the rules' decisions carried out on the screen, in their order.
#include "game/game.h"

#include <string>
#include <string_view>

#include "feedback/message.h"
#include "game/checked.h"
#include "game/startup.h"
#include "game/texts.h"

namespace game {

namespace {

using feedback::kMessageSize;

constexpr int kTimerInterval = 500;  // milliseconds between two blinks of the cursor bar

// A pattern's number label followed by a line about it.
std::string labelled(std::int16_t n, std::string_view line) { return numberLabel(n).append(line); }

}  // namespace

void Game::Form_Load() {
  window_.show();
  window_.maximise();
  準備(s_, drawing_, messages_);
  timer_.setInterval(kTimerInterval);
  timer_.setEnabled(true);
}

void Game::繰り返し(const Number& num) {
  timer_.setEnabled(true);
  if (const auto n = patternNumber(num)) {
    putDown(*n);
  } else {
    takeOff();
  }
}

// The bar is erased before the cursor moves; the message comes before the cells are blanked.
void Game::takeOff() {
  if (s_.placed == 0) return;
  cursor_.カーソル消去();
  lift(s_);
  const std::int16_t i = s_.placed;
  messages_.mymessage(labelled(s_.hn(i), kTakenOff), "", kMessageSize);
  drawBoard(i, gfx::kBlack);
}

void Game::putDown(std::int16_t n) {
  messages_.mymessage(labelled(n, kNumberPressed), "", kMessageSize);
  switch (judge(s_, n)) {
    case Verdict::FrameFull:
      messages_.mymessage(kFrameFull1, kFrameFull2, kMessageSize);
      return;
    case Verdict::NoStock:
      window_.beep();
      messages_.mymessage(labelled(n, kNoStock1), kNoStock2, kMessageSize);
      return;
    case Verdict::Blocked:
      window_.beep();
      messages_.mymessage(labelled(n, kBlocked1), kBlocked2, kMessageSize);
      return;
    case Verdict::Accept:
      break;
  }
  cursor_.カーソル消去();
  const std::int16_t i = s_.placed;
  place(s_, n);
  drawBoard(i, add(s_.pcol(n), s_.shade));
  if (s_.placed == kBoardsToFill) {
    messages_.mymessage(kCongratulation, "", feedback::kCongratulationSize);
    timer_.setEnabled(false);
  }
}

// Each cell is drawn from its anchor point, its bottom-left corner, 350 right and 350 up.
void Game::drawBoard(std::int16_t i, int colour) {
  const gfx::Geometry& g = s_.geo;
  const std::int16_t n = s_.hn(i);
  for (int k = 0; k < kCellsPerBoard; ++k) {
    const std::int16_t x = add(mul(add(s_.pdx(n, k), s_.hx(i)), g.mas), g.sx0);
    const std::int16_t y = add(mul(add(s_.pdy(n, k), s_.hy(i)), g.mas), g.sy0);
    drawing_.fillBox(gfx::Corner::Absolute, x, y, gfx::Corner::Relative, sub(g.mas, g.spa),
                     sub(g.spa, g.mas), colour);
  }
}

}  // namespace game
