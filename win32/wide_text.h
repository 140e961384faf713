// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Between the game's UTF-8 texts and Windows' UTF-16 ones.
#pragma once

#include <string>
#include <string_view>

namespace win32 {

// UTF-8 to UTF-16; a malformed byte becomes U+FFFD.
std::wstring widen(std::string_view utf8);

// UTF-16 to UTF-8; a lone surrogate, which a text box may hold halfway through a typed
// character, becomes U+FFFD.
std::string narrow(std::wstring_view utf16);

}  // namespace win32
