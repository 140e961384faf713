// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Reading a golden file of drawing operations, kept beside the tests and checked by hand.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace support {

// The file's whole text, or nothing if it is missing.
inline std::string readGolden(const std::string& name) {
  std::ifstream in(std::string(GOLDEN_DIR) + "/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Empty when the two texts are the same; else the first line where they differ, as
// "line N: drew ... / golden ...", so a failure names the operation that changed.
inline std::string firstDifference(const std::string& drawn, const std::string& golden) {
  std::istringstream a(drawn), b(golden);
  std::string lineA, lineB;
  for (int line = 1;; ++line) {
    const bool moreA = static_cast<bool>(std::getline(a, lineA));
    const bool moreB = static_cast<bool>(std::getline(b, lineB));
    if (!moreA && !moreB) return {};
    if (!moreA) lineA = "(nothing)";
    if (!moreB) lineB = "(nothing)";
    if (lineA != lineB || !moreA || !moreB) {
      return "line " + std::to_string(line) + ": drew " + lineA + " / golden " + lineB;
    }
  }
}

}  // namespace support
