// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Writing the message area.
#include "feedback/message.h"

namespace feedback {

using gfx::Corner;

void MessageArea::mymessage(std::string_view message1, std::string_view message2,
                            std::int16_t mysize) {
  gfx::Drawing& d = d_;
  d.setFontSize(mysize);
  d.plotPoint(Corner::Absolute, kMessageLeft, kMessageTop);
  d.fillBox(Corner::Relative, 0, 0, Corner::Absolute, kMessageRight, kMessageBottom, gfx::kBlack);
  d.plotPoint(Corner::Absolute, kMessageLeft, kMessageTop);
  d.printLine(message1);
  // printLine left the pen at x = 0 on the next line; the second line starts at the area's left
  // edge there.
  d.plotPoint(Corner::Relative, kMessageLeft, 0);
  d.printLine(message2);
  d.setFontSize(kSizeBetweenMessages);
  line1_ = message1;
  line2_ = message2;
  ++written_;
}

}  // namespace feedback
