// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The message area as a screen reader sees it.
#pragma once

#include <QString>
#include <QWidget>

namespace qt {

// An invisible stand-in for the message area in the accessibility tree: a widget over the area
// that draws nothing and lets presses through to the window. Assistive technology sees a status
// bar holding a notification, and in that a label whose name is the message shown. Each message
// announced shows the notification anew, which screen readers speak without the focus moving.
class MessageLabel final : public QWidget {
 public:
  explicit MessageLabel(QWidget* window);

  // The message announced last, both lines, the second on a line of its own when there is one;
  // empty before the first.
  const QString& text() const { return text_; }
  // Takes `text` as the message shown and tells assistive technology, even when it is the same
  // text again.
  void announce(const QString& text);

 protected:
  void paintEvent(QPaintEvent*) override {}

 private:
  QString text_;
};

}  // namespace qt
