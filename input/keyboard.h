// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Keys: the window's key preview and the characters typed into the text box.
#pragma once

#include "input/controls.h"

namespace input {

enum class After { Continue, EndProgram };

// Sees every key before the text box does. F1 shows the help, F2 the hint; F4 ends the program,
// whatever modifier keys are held. The key itself is never swallowed.
After Form_KeyDown(Controls& c, int KeyCode, int Shift);

// Sees each character-producing key before the text box applies it, with its character code.
// Enter hands the entry to the game (its value if numeric, else 0) and empties the box; "?" shows
// the help; "q" and "Q" end the program; any key while the box holds one lone blank takes the
// last board off and empties the box first.
After text1_KeyPress(Controls& c, int KeyAscii);

}  // namespace input
