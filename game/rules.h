// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The rules of a move as pure functions of the game state: no drawing, no window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "game/state.h"

namespace game {

// A selected number as the input hands it over: a 16-bit integer, or a typed value as a double.
using Number = std::variant<std::int16_t, double>;

// The pattern a number selects, or nothing for a take-off request. A double goes to the nearest
// whole number, halfway to even (2.5 selects 2). Any number outside 1..16 asks for a take-off,
// also one too large for 16 bits or not finite.
std::optional<std::int16_t> patternNumber(const Number& num);

enum class Verdict { Accept, FrameFull, NoStock, Blocked };

// Whether pattern n may go down at the cursor, tested in this order: the frame is not yet full,
// a board of its colour is in stock, its four cells are free (in the catalogue's cell order,
// stopping at the first taken or border cell).
Verdict judge(const GameState& s, std::int16_t n);

// Puts pattern n down at the cursor, which judge must have accepted: takes a board of its colour
// from the stock, sets shade, records the board in the next history slot, writes n into its four
// cells and, unless the frame is now full, moves the cursor to the next free cell in column
// order. On a full frame the cursor stays on the sixth board's anchor.
void place(GameState& s, std::int16_t n);

// Takes the last board put down off the frame; at least one must be on it. The cursor goes to
// that board's anchor, its colour back into stock and its cells to free. Its history slot, now
// numbered `placed`, keeps its values until the next board overwrites them.
void lift(GameState& s);

// The history slot of the board that covers interior cell (col, row), or nothing if it is free.
std::optional<std::int16_t> boardAt(const GameState& s, int col, int row);

// The palette entry that board i (below placed) is drawn in on the frame: its colour, or the
// colour's light shade if a board of the same colour was already on the frame when it came.
int boardColour(const GameState& s, std::int16_t i);

// n in decimal behind two blanks, cut to its last two characters: " 7", "12".
std::string numberLabel(std::int16_t n);

}  // namespace game
