// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Which typed entries count as numbers, and the values they hand on.
#include <gtest/gtest.h>

#include <cmath>

#include "input/number_entry.h"

namespace {

// One number, blanks around it allowed; anything else, or nothing, is not numeric.
TEST(NumericEntry, AcceptsOneNumberAndNothingElse) {
  struct Case {
    const char* text;
    bool numeric;
    double value;
  };
  const Case cases[] = {
      {"12", true, 12},    {"2.5", true, 2.5}, {"1e1", true, 10},    {"-1", true, -1},
      {"+7", true, 7},     {"5 ", true, 5},    {"  3  ", true, 3},   {".5", true, 0.5},
      {"7.", true, 7},     {"1E+1", true, 10}, {"25e-1", true, 2.5}, {"007", true, 7},
      {"", false, 0},      {" ", false, 0},    {"  ", false, 0},     {"7a", false, 0},
      {"1 2", false, 0},   {"12?", false, 0},  {".", false, 0},      {"-", false, 0},
      {"1.2.3", false, 0}, {"1e", false, 0},   {"e5", false, 0},     {"0x10", false, 0},
      {"1,5", false, 0},   {"７", true, 7},    {"\u30001", true, 1}, {"--1", false, 0},
      {"inf", false, 0},   {"nan", false, 0},
  };
  for (const Case& c : cases) {
    const auto value = input::numericValue(c.text);
    EXPECT_EQ(value.has_value(), c.numeric) << '"' << c.text << '"';
    if (value && c.numeric) {
      EXPECT_DOUBLE_EQ(*value, c.value) << '"' << c.text << '"';
    }
  }
}

// Only the full-width forms an input method types are folded: U+FF01..U+FF5E to ASCII and the
// ideographic blank to a blank. Superscripts, circled digits and everything else stay as they
// are, and so do bytes that are not UTF-8.
TEST(NumericEntry, FoldsFullWidthFormsAndNothingElse) {
  struct Case {
    const char* text;
    const char* folded;
  };
  const Case cases[] = {
      {"１２．５Ｅ－１", "12.5E-1"},
      {"\u3000５\u3000", " 5 "},
      {"！～", "!~"},                                // the first and the last of the range
      {"\uFF00\uFF5F\uFFE5", "\uFF00\uFF5F\uFFE5"},  // just outside it, and the yen sign
      {"置き方", "置き方"},
      {"1²", "1²"},
      {"①⑥", "①⑥"},
      {"𝟏", "𝟏"},                        // a mathematical digit
      {"\xff\xef\xbc", "\xff\xef\xbc"},  // broken and cut-off bytes
  };
  for (const Case& c : cases) EXPECT_EQ(input::fullWidthFolded(c.text), c.folded) << c.text;
}

// Look-alikes that are not the full-width forms are not numbers.
TEST(NumericEntry, SuperscriptsAndCircledDigitsAreNotNumbers) {
  for (const char* text : {"1²", "①⑥", "²", "𝟏𝟔", "١٢"}) {
    EXPECT_FALSE(input::numericValue(text).has_value()) << text;
  }
}

// Values beyond a double become an infinity of their sign, or zero when too small to tell.
TEST(NumericEntry, OutOfRangeValuesSaturate) {
  EXPECT_EQ(*input::numericValue("1e999"), HUGE_VAL);
  EXPECT_EQ(*input::numericValue("-1e999"), -HUGE_VAL);
  EXPECT_EQ(*input::numericValue("1e-999"), 0.0);
}

}  // namespace
