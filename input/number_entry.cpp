// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The numeric test and conversion of a typed entry.
#include "input/number_entry.h"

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

std::string fullWidthFolded(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    if (i + 2 < text.size() && byte(0) == 0xEF && (byte(1) == 0xBC || byte(1) == 0xBD) &&
        byte(2) >= 0x80 && byte(2) <= 0xBF) {
      // U+FF00 + (second byte - 0xBC) * 64 + (third byte - 0x80); ASCII is 0xFEE0 below.
      const unsigned code = 0xFF00u + (byte(1) - 0xBCu) * 64u + (byte(2) - 0x80u);
      if (code >= 0xFF01 && code <= 0xFF5E) {
        out += static_cast<char>(code - 0xFEE0u);
        i += 2;
        continue;
      }
    }
    if (i + 2 < text.size() && byte(0) == 0xE3 && byte(1) == 0x80 && byte(2) == 0x80) {
      out += ' ';
      i += 2;
      continue;
    }
    out += text[i];
  }
  return out;
}

std::optional<double> numericValue(std::string_view text) {
  std::string t(trimBlanks(fullWidthFolded(text)));
  if (!isNumber(t)) return std::nullopt;
  // The game reads "." as the decimal point whatever the player's locale. strtod reads the
  // locale's own point, so the "." is handed to it as that: this works with every C library the
  // game is built with, and strtod rounds correctly. Out of range, it gives an infinity for a
  // huge value and zero for a tiny one.
  if (const std::size_t point = t.find('.'); point != std::string::npos) {
    const char* localPoint = std::localeconv()->decimal_point;
    t.replace(point, 1, localPoint && *localPoint ? localPoint : ".");
  }
  return std::strtod(t.c_str(), nullptr);
}

}  // namespace input
