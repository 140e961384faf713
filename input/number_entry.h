// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Reading a typed entry as a number.
#pragma once

#include <optional>
#include <string_view>

namespace input {

// The value of an entry that holds one decimal number and nothing else but blanks around it:
// an optional sign, digits with at most one "." and at least one digit, then optionally an
// exponent (E or e, an optional sign, digits). Anything else has no value. A number too large
// for a double reads as an infinity with its sign.
std::optional<double> numericValue(std::string_view text);

}  // namespace input
