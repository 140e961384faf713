// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The keys a player reads about are the keys the game answers: the table --help prints, the
// README's table and the man page's KEYS AND MOUSE name the same keys, row by row.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "input/key_table.h"

namespace {

// Every key and mouse action of the game, as the three lists name them ("top-left" and
// "left-click" are read with a blank for the hyphen).
const std::vector<std::string> kKeyNames = {
    "left click", "right click",     "number", "Enter", "0", "F1",
    "?",          "top left corner", "F2",     "F4",    "q", "Q"};

bool isWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// The key names a row mentions, each as a whole word.
std::set<std::string> keysIn(std::string row) {
  for (char& c : row) {
    if (c == '-') c = ' ';
  }
  std::set<std::string> keys;
  for (const std::string& name : kKeyNames) {
    for (std::size_t at = row.find(name); at != std::string::npos; at = row.find(name, at + 1)) {
      const bool startsWord = at == 0 || !isWordCharacter(row[at - 1]);
      const std::size_t end = at + name.size();
      const bool endsWord = end == row.size() || !isWordCharacter(row[end]);
      if (startsWord && endsWord) keys.insert(name);
    }
  }
  return keys;
}

std::vector<std::string> lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> all;
  for (std::string line; std::getline(in, line);) all.push_back(line);
  return all;
}

// The first column of each row of the table in the README's section "The game".
std::vector<std::string> readmeRows() {
  std::vector<std::string> rows;
  bool inSection = false, inTable = false;
  for (const std::string& line : lines(SOURCE_DIR "/README.md")) {
    if (line.starts_with("## ")) inSection = line == "## The game";
    if (!inSection) continue;
    if (line.starts_with("|---")) {
      inTable = true;
    } else if (inTable && line.starts_with("| ")) {
      rows.push_back(line.substr(2, line.find('|', 2) - 2));
    } else {
      inTable = false;
    }
  }
  return rows;
}

// The tag of each entry (the line after .TP) in the man page's section KEYS AND MOUSE, with the
// font macro, the quotes and the escapes taken away.
std::vector<std::string> manPageRows() {
  std::vector<std::string> rows;
  bool inSection = false, tagNext = false;
  for (const std::string& line : lines(SOURCE_DIR "/data/radamio.6.in")) {
    if (line.starts_with(".SH ")) inSection = line == ".SH KEYS AND MOUSE";
    if (!inSection) continue;
    if (tagNext) {
      std::string tag;
      for (std::size_t i = line.starts_with(".") ? line.find(' ') + 1 : 0; i < line.size(); ++i) {
        if (line[i] != '"' && line[i] != '\\') tag += line[i];
      }
      rows.push_back(tag);
    }
    tagNext = line == ".TP";
  }
  return rows;
}

// Names each row of a list with the keys found in it, for a failure to show.
std::string described(const std::vector<std::string>& rows) {
  std::ostringstream out;
  for (const std::string& row : rows) {
    out << "\n  " << row << " ->";
    for (const std::string& key : keysIn(row)) out << " [" << key << "]";
  }
  return out.str();
}

// Each row of the README's table and of the man page names the keys of the same row of the
// game's own table, no more and no fewer, in the same order.
TEST(KeyTable, ReadmeAndManPageNameTheSameKeysRowByRow) {
  std::vector<std::string> table;
  for (const input::KeyRow& row : input::kKeyTable) table.emplace_back(row.keys);
  for (const auto& [name, rows] :
       {std::pair{"README.md", readmeRows()}, std::pair{"data/radamio.6.in", manPageRows()}}) {
    ASSERT_EQ(rows.size(), table.size()) << name << ":" << described(rows);
    for (std::size_t i = 0; i < table.size(); ++i) {
      EXPECT_EQ(keysIn(rows[i]), keysIn(table[i]))
          << name << " row " << i + 1 << " is \"" << rows[i] << "\", the game's is \"" << table[i]
          << "\"";
    }
  }
}

// The game's table names every key the game answers, and each of its rows names one at least,
// so that the comparison above leaves no key out.
TEST(KeyTable, NamesEveryKeyOfTheGame) {
  std::set<std::string> named;
  for (const input::KeyRow& row : input::kKeyTable) {
    const std::set<std::string> keys = keysIn(std::string(row.keys));
    EXPECT_FALSE(keys.empty()) << row.keys;
    named.insert(keys.begin(), keys.end());
  }
  EXPECT_EQ(named, std::set<std::string>(kKeyNames.begin(), kKeyNames.end()));
}

}  // namespace
