// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The window as assistive technology sees it: its widgets, the frame and the catalogue.
#pragma once

namespace qt {

class Form1;

// Has Qt give every Form1 an accessible interface that holds, besides its widgets, the frame as
// a table of 3 rows by 8 columns whose cells say what lies on them, and the catalogue as 16
// buttons named by number, described by colour and shape, that choose their pattern when
// pressed. Neither is a widget: they take no focus and draw nothing. To be called before
// anything asks for a window's interface; calling it again does nothing.
void installAccessibleWindow();

// Tells assistive technology which cells of the window's frame read differently since the last
// call: a board put down or taken off, the cursor moved or stopped.
void announceFrameChanges(Form1& window);

}  // namespace qt
