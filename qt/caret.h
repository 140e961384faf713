// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Text1's caret, blinking with the cursor bar.
#pragma once

#include <QLineEdit>

namespace qt {

// A one-line text box whose caret is shown and hidden as the cursor bar's ticks tell it: it
// still blinks every half second, at the same moments as the bar, without a timer of its own
// waking the program between the ticks. Hidden, not one pixel of it is drawn, at any scale.
class TickedLineEdit final : public QLineEdit {
 public:
  explicit TickedLineEdit(QWidget* parent) : QLineEdit(parent) {}

  bool caretShown() const { return shown_; }
  // Shows or hides the caret and repaints it. As in any text box, a caret shows only while the
  // box has the focus; a box without it shows its caret again when the focus comes back.
  void setCaretShown(bool shown);

 private:
  bool shown_ = true;
};

}  // namespace qt
