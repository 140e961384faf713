// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Typed numbers under a locale whose decimal point is a comma: "." stays the decimal point.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "input/number_entry.h"

namespace {

constexpr const char* kGerman = "de_DE.UTF-8";

// Makes the German locale from the C library's own definition (Debian's `locales` package) into
// LOCALE_DIR, where LOCPATH points: no locale needs to be installed on the machine, and no
// root. Returns what localedef said, for a failure to show.
std::string makeGermanLocale() {
  const std::string command = std::string("mkdir -p '") + LOCALE_DIR +
                              "' && localedef -i de_DE -f UTF-8 '" + LOCALE_DIR + "/" + kGerman +
                              "' 2>&1";
  std::string said;
  FILE* out = popen(command.c_str(), "r");
  if (!out) return "could not run localedef";
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, out)) said += buffer;
  const int status = pclose(out);
  return said + "(localedef ended with status " + std::to_string(status) + ")";
}

// LC_NUMERIC switched to German for the test, made first if it is not there yet; the locale
// and LOCPATH as they were afterwards.
class GermanNumbers : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = std::setlocale(LC_NUMERIC, nullptr);
    if (const char* path = std::getenv("LOCPATH")) savedPath_ = path;
    setenv("LOCPATH", LOCALE_DIR, 1);
    // Checked by its file: the C library remembers a locale it failed to load, for good.
    std::string made;
    if (!std::filesystem::exists(std::string(LOCALE_DIR) + "/" + kGerman + "/LC_NUMERIC")) {
      made = makeGermanLocale();
    }
    ASSERT_NE(std::setlocale(LC_NUMERIC, kGerman), nullptr) << "no German locale: " << made;
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  }

  void TearDown() override {
    std::setlocale(LC_NUMERIC, saved_.c_str());
    if (savedPath_) {
      setenv("LOCPATH", savedPath_->c_str(), 1);
    } else {
      unsetenv("LOCPATH");
    }
  }

 private:
  std::string saved_;
  std::optional<std::string> savedPath_;
};

// The decimal point is "." whatever the locale of the machine says, and a comma is no decimal
// point even where the locale writes one.
TEST_F(GermanNumbers, DecimalPointIgnoresTheLocale) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"2.5", 2.5},          {".5", 0.5},          {"7.", 7},
      {"-0.25", -0.25},      {"1.5e1", 15},        {"２．５", 2.5},
      {"2,5", std::nullopt}, {"1,", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto value = input::numericValue(c.text);
    ASSERT_EQ(value.has_value(), c.value.has_value()) << '"' << c.text << '"';
    if (value) {
      EXPECT_DOUBLE_EQ(*value, *c.value) << '"' << c.text << '"';
    }
  }
}

}  // namespace
