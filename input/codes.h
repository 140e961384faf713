// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The codes the input handlers take: key codes of key-downs, character codes of typed keys,
// mouse buttons and the modifier state.
#pragma once

namespace input {

// Key codes (Form_KeyDown).
inline constexpr int kKeyF1 = 112;  // F2..F12 follow on
inline constexpr int kKeyF2 = 113;
inline constexpr int kKeyF4 = 115;

// Character codes (text1_KeyPress).
inline constexpr int kEnter = 13;
inline constexpr int kBackspace = 8;

// Buttons (Form_MouseDown).
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

// The modifier state, added together (Shift of both handlers).
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

}  // namespace input
