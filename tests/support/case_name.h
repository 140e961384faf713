// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Readable names for the rows of parameterised tests, taken from the rule each row pins.
#pragma once

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>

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

// A row's struct has its own printer beside it, `void PrintTo(const Row&, std::ostream*)`, that
// prints its rule. GoogleTest prints every row as it registers the table, and without a printer
// it prints the struct's bytes, padding included, which memcheck reports as reads of
// uninitialised memory.
template <class Row>
concept PrintsItself = requires(const Row& row, std::ostream* os) {
  PrintTo(row, os);
};

// For INSTANTIATE_TEST_SUITE_P: names each row after its `rule`. It takes only rows that print
// themselves, so that a table missing its printer does not compile.
struct NameByRule {
  template <class Info>
  std::string operator()(const Info& info) const {
    static_assert(PrintsItself<std::remove_cvref_t<decltype(info.param)>>,
                  "give the row's struct a PrintTo that prints its rule");
    return caseName(info.param.rule);
  }
};

}  // namespace support
