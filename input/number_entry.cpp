// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The numeric test and conversion of a typed entry.
#include "input/number_entry.h"

#include <locale.h>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace input {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// Whether `t` is [sign] digits-with-one-optional-point [exponent], with at least one mantissa
// digit.
bool isNumber(std::string_view t) {
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  int digits = 0;
  bool point = false;
  for (; i < t.size(); ++i) {
    if (isDigit(t[i])) {
      ++digits;
    } else if (t[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const std::size_t start = i;
    while (i < t.size() && isDigit(t[i])) ++i;
    if (i == start) return false;
  }
  return i == t.size();
}

}  // namespace

std::string compatibilityForm(std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(status);
  if (U_FAILURE(status)) return std::string(text);
  const icu::UnicodeString normalised =
      nfkc->normalize(icu::UnicodeString::fromUTF8(
                          icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size()))),
                      status);
  if (U_FAILURE(status)) return std::string(text);
  std::string out;
  normalised.toUTF8String(out);
  return out;
}

std::optional<double> numericValue(std::string_view text) {
  const std::string t(trimBlanks(compatibilityForm(text)));
  if (!isNumber(t)) return std::nullopt;
  // The game reads "." as the decimal point whatever the player's locale, so the conversion runs
  // in the C locale. Out of range, it gives an infinity for a huge value and zero for a tiny one.
  static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
  return strtod_l(t.c_str(), nullptr, c);
}

}  // namespace input
