// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The keys and mouse actions of the game and what each does, in English, as --help lists them.
#pragma once

#include <array>
#include <string_view>

namespace input {

// One way of doing one thing: the keys or mouse actions, as a player names them, and what
// they do. keyboard.h and mouse.h hold the handlers that do it.
struct KeyRow {
  std::string_view keys;
  std::string_view action;
};

// Every key and mouse action the game answers, one row for each thing it does; the README's
// table and the man page's KEYS AND MOUSE list the same keys, row by row.
inline constexpr std::array<KeyRow, 6> kKeyTable{{
    {"left click a pattern", "put it down at the cursor"},
    {"type its number, then Enter", "the same, from the keyboard"},
    {"right click, or Enter on an empty box or on 0", "take the last board off"},
    {"F1, ?, or a left click in the top-left corner", "read the help"},
    {"F2", "a hint: the numbers that still lead to a complete frame"},
    {"F4, q or Q", "quit at once"},
}};

}  // namespace input
