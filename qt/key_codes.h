// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Translating Qt's keys and buttons into the codes the game's handlers take.
#pragma once

#include <QKeyEvent>
#include <optional>

namespace qt {

// The key code of a key-down, as input::functionKeyCode gives it: F1..F12 by their codes, every
// other key 0.
int keyCode(const QKeyEvent& event);

// The character code of a key that produces a character (input::kEnter, input::kBackspace,
// printable characters by their code), or nothing for keys that do not (function, arrow and Delete
// keys).
std::optional<int> keyAscii(const QKeyEvent& event);

// input::kShiftMask, kCtrlMask and kAltMask, added together.
int shiftState(Qt::KeyboardModifiers modifiers);

// input::kLeftButton, kRightButton or kMiddleButton; 0 for any other button.
int mouseButton(Qt::MouseButton button);

}  // namespace qt
