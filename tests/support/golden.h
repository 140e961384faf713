// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Golden files of drawing operations, kept beside the tests: compared by the golden tests, and
// written by them under `make golden`, whose diff a reviewer reads.
#pragma once

#include <cstdlib>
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

// Whether the golden tests write their files instead of comparing with them: set by
// `make golden` as RADAMIO_WRITE_GOLDEN=1.
inline bool writingGolden() {
  const char* write = std::getenv("RADAMIO_WRITE_GOLDEN");
  return write && std::string(write) == "1";
}

// Empty when `drawn` is the golden file `name` byte for byte; else what differs. When writing,
// `drawn` becomes the file first, and the file read back must then be the same.
inline std::string matchesGolden(const std::string& name, const std::string& drawn) {
  if (writingGolden()) {
    std::ofstream out(std::string(GOLDEN_DIR) + "/" + name, std::ios::binary | std::ios::trunc);
    out << drawn;
    if (!out.flush()) return "could not write the golden file " + name;
  }
  const std::string golden = readGolden(name);
  if (golden.empty()) return "missing golden file " + name + " (make golden writes it)";
  if (golden == drawn) return {};
  const std::string line = firstDifference(drawn, golden);
  return (line.empty() ? "a line ending or the last newline differs" : line) + " in " + name;
}

}  // namespace support
