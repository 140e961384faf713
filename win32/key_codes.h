// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Translating Windows' keys and buttons into the codes the game's handlers take.
#pragma once

#include <windows.h>

namespace win32 {

// The key code of a key-down: the function key's for F1..F12 (input::functionKeyCode), 0 for
// every other key.
int keyCode(WPARAM virtualKey);

// Shift 1, Ctrl 2, Alt 4, added together, for the keys held now.
int shiftState();

// The same for a mouse message, from its key flags; Alt, which they lack, from the keyboard.
int shiftState(WPARAM mouseKeys);

// The button of a button-down message: left 1, right 2, middle 4; 0 for any other.
int mouseButton(UINT message);

// Whether a UTF-16 unit of WM_CHAR ends a character whose first half came just before it: a
// character beyond the first plane arrives as two units, and the game sees it once, at the first.
inline bool endsSurrogatePair(WPARAM unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace win32
