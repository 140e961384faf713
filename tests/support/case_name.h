// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Readable names for the rows of parameterised tests, taken from the rule each row pins.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace support {

// The rule's letters and digits, each word capitalised: "2.5 goes over as a double" becomes
// "25GoesOverAsADouble". Rows of one table must pin different rules, so names stay unique.
inline std::string caseName(std::string_view rule) {
  std::string name;
  bool wordStart = true;
  for (char c : rule) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u)) {
      name += wordStart ? static_cast<char>(std::toupper(u)) : c;
      wordStart = false;
    } else {
      wordStart = true;
    }
  }
  return name;
}

// For INSTANTIATE_TEST_SUITE_P: names each row after its `rule`.
struct NameByRule {
  template <class Info>
  std::string operator()(const Info& info) const {
    return caseName(info.param.rule);
  }
};

}  // namespace support
