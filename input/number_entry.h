// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Reading a typed entry as a number.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace input {

// The value of an entry that holds one decimal number and nothing else but blanks around it:
// an optional sign, digits with at most one "." and at least one digit, then optionally an
// exponent (E or e, an optional sign, digits). Anything else has no value. A number too large
// for a double reads as an infinity with its sign. "." is the decimal point whatever the locale.
// The entry's full-width forms are read as their ASCII forms first (see fullWidthFolded):
// "１２" is 12, "２．５" is 2.5; other look-alikes such as "²" or "①" are not digits.
std::optional<double> numericValue(std::string_view text);

// The UTF-8 text with the full-width forms an input method types, U+FF01..U+FF5E, turned into
// their ASCII forms U+0021..U+007E, and the ideographic blank U+3000 into a blank. Every other
// byte stays as it is.
std::string fullWidthFolded(std::string_view text);

}  // namespace input
