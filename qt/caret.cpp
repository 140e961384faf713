// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Hiding and showing Text1's caret.
#include "qt/caret.h"

#include <QDragLeaveEvent>
#include <QFocusEvent>

namespace qt {

// A caret of width 0 is no way to hide it: at a fractional scale (1.25, 1.5) Qt draws the
// caret as a cosmetic line of the width times the scale, rounded, and a cosmetic line of width
// 0 is one device pixel wide. What Qt honours at every scale is whether the box draws a caret
// at all: a drag leaving the box takes its caret away, and the focus coming in gives it back.
// Neither handler touches the text, the selection or the input method.
void TickedLineEdit::setCaretShown(bool shown) {
  if (shown_ == shown) return;
  shown_ = shown;
  if (!shown) {
    QDragLeaveEvent left;
    QLineEdit::dragLeaveEvent(&left);
  } else if (hasFocus()) {
    QFocusEvent back(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&back);
  }
}

}  // namespace qt
