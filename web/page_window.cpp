// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The window's services through the page's script.
#include "web/page_window.h"

#include <algorithm>

#include "web/page_imports.h"

namespace web {

namespace {

// Converts a view's byte count to the int length that every page import takes.
int length(std::string_view text) { return static_cast<int>(text.size()); }

}  // namespace

void PageWindow::beep() { page_beep(); }

void PageWindow::startTimer(int milliseconds) { page_start_timer(milliseconds); }

void PageWindow::stopTimer() { page_stop_timer(); }

std::string PageWindow::text1() const {
  // Asks with 32 bytes first; since page_text1 reports the whole length, a 50-byte text gets 32
  // bytes and 50 back, then a second call into a 50-byte buffer.
  std::string text(32, '\0');
  int size = page_text1(text.data(), length(text));
  if (size > length(text)) {
    text.resize(static_cast<std::size_t>(size));
    // The second answer is capped at the buffer's size.
    size = std::min(page_text1(text.data(), size), size);
  }
  // Trims to the length written: a 5-byte text drops the 27 spare zero bytes, and a negative
  // length gives an empty string.
  text.resize(static_cast<std::size_t>(std::max(size, 0)));
  return text;
}

void PageWindow::setText1(std::string_view text) { page_set_text1(text.data(), length(text)); }

void PageWindow::messageBox(std::string_view title, std::string_view text) {
  page_message_box(title.data(), length(title), text.data(), length(text));
}

}  // namespace web
