// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The message area as a screen reader sees it.
#pragma once

#include <QString>
#include <QWidget>

#include "feedback/message.h"

namespace qt {

// An invisible stand-in for the message area in the accessibility tree: a widget over the area
// that draws nothing and lets presses through to the window. Assistive technology sees a status
// bar holding a notification, and in that a label whose name is the message shown. Each new
// message shows the notification anew, which screen readers speak without the focus moving.
class MessageLabel final : public QWidget {
 public:
  MessageLabel(QWidget* window, const feedback::MessageArea& messages);

  // Both lines of the message, the second on a line of its own when there is one.
  QString text() const;
  // Tells assistive technology that a message was written, if one was since the last call,
  // even the same text again.
  void announceIfChanged();

 protected:
  void paintEvent(QPaintEvent*) override {}

 private:
  const feedback::MessageArea& messages_;
  unsigned long announced_ = 0;
};

}  // namespace qt
