// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Text1's caret, blinking with the cursor bar.
#pragma once

#include <QProxyStyle>

namespace qt {

// The text box's caret would blink on a timer of its own, waking the program between the
// cursor bar's ticks. This style hides and shows it instead, as the ticks tell it: the caret
// still blinks every half second, at the same moments as the bar.
class TickedCaret final : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_TextCursorWidth && !shown_) return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }

  bool shown() const { return shown_; }
  void setShown(bool shown) { shown_ = shown; }

 private:
  bool shown_ = true;
};

}  // namespace qt
