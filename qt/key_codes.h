// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Translating Qt's keys and buttons into the codes the game's handlers take.
#pragma once

#include <QKeyEvent>
#include <optional>

namespace qt {

// The key code of a key-down: 112..123 for F1..F12, 0 for every key the handler does not test.
int keyCode(const QKeyEvent& event);

// The character code of a key that produces a character (Enter 13, Backspace 8, printable
// characters by their code), or nothing for keys that do not (function, arrow and Delete keys).
std::optional<int> keyAscii(const QKeyEvent& event);

// Shift 1, Ctrl 2, Alt 4, added together.
int shiftState(Qt::KeyboardModifiers modifiers);

// Left 1, right 2, middle 4; 0 for any other button.
int mouseButton(Qt::MouseButton button);

}  // namespace qt
