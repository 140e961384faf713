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
// for a double reads as an infinity with its sign. The entry is read in its compatibility form
// first, so full-width digits, signs, full stop and E, and ideographic blanks count as their
// ASCII forms: "１２" is 12, "２．５" is 2.5.
std::optional<double> numericValue(std::string_view text);

// The Unicode compatibility form (NFKC) of a UTF-8 text; a text that is not valid UTF-8 has
// its broken bytes replaced by U+FFFD.
std::string compatibilityForm(std::string_view text);

}  // namespace input
