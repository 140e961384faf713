// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Handing the page each message for its live region.
#include "web/spoken_messages.h"

#include "web/page_imports.h"

namespace web {

void SpokenMessages::catchUp() {
  if (messages_.written() == spoken_) return;
  spoken_ = messages_.written();
  const std::string& line1 = messages_.line1();
  const std::string& line2 = messages_.line2();
  page_announce(line1.data(), static_cast<int>(line1.size()), line2.data(),
                static_cast<int>(line2.size()));
}

}  // namespace web
