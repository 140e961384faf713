// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The text box Text1 as the tests stand in for it: how a typed character changes its text.
#pragma once

#include <string>

#include "input/codes.h"

namespace support {

// The UTF-8 form of a UTF-16 code unit as the text box holds it; a lone surrogate reads as
// U+FFFD, as it does when the box's text is converted.
inline std::string utf8(unsigned code) {
  if (code >= 0xD800 && code <= 0xDFFF) code = 0xFFFD;
  if (code < 0x80) return std::string(1, static_cast<char>(code));
  if (code < 0x800) {
    return {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
  }
  return {static_cast<char>(0xE0 | (code >> 12)), static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
          static_cast<char>(0x80 | (code & 0x3F))};
}

// The text box applies a typed character after the key-press handler has seen it: Backspace
// takes the last character, whatever its length in UTF-8; a printable one is added; other
// control characters change nothing.
inline void apply(std::string& box, unsigned code) {
  if (code == static_cast<unsigned>(input::kBackspace)) {
    while (!box.empty() && (static_cast<unsigned char>(box.back()) & 0xC0) == 0x80) box.pop_back();
    if (!box.empty()) box.pop_back();
  } else if (code >= 0x20 && code != 0x7F && !(code >= 0x80 && code < 0xA0)) {
    box += utf8(code);
  }
}

}  // namespace support
