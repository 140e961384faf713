// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Every message of the message area, read out as it is written.
#pragma once

#include "feedback/message.h"

namespace web {

// A handler may write two messages (a number's first message, then its refusal); both are read
// out, in order, and so is the same message written again.
class SpokenMessages {
 public:
  explicit SpokenMessages(const feedback::MessageArea& messages) : messages_(messages) {}

  // Hands the page the message written last, if it has not had it yet. Called before every
  // drawing operation and after every handler: a message clears its area before it writes, so
  // the drawing of a second message begins only after the first is complete.
  void catchUp();

 private:
  const feedback::MessageArea& messages_;
  unsigned long spoken_ = 0;
};

}  // namespace web
