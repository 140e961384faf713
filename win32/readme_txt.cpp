// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Writes the Windows zip's README.txt from its template and the key table, compiled for and run
// on the build machine. Usage: readme_txt TEMPLATE OUTPUT VERSION
//
// The template is UTF-8 with LF line ends. Its opening lines that start with "#" are its own
// comments and are left out. A line that is exactly @KEYS_JA@ or @KEYS_EN@ becomes the key table
// in Japanese or in English, and @VERSION@ anywhere becomes VERSION; each placeholder line must
// be there once. The output is what Notepad reads best: UTF-8 with a byte-order mark and CRLF
// line ends. It exits 1 with a line on standard error when it cannot.
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "input/key_table.h"

namespace {

// The key table as a plain text file lists it: each row's keys, then what they do on a line of
// their own below, indented. Columns would line up in one font and not in the next.
std::string keyList(input::Language language) {
  std::string text;
  for (const input::KeyRow& row : input::kKeyTable) {
    text += "  ";
    text += row.keys.in(language);
    text += "\n      ";
    text += row.action.in(language);
    text += '\n';
  }
  return text;
}

void replaceAll(std::string& line, std::string_view what, std::string_view with) {
  for (std::size_t at = line.find(what); at != std::string::npos;
       at = line.find(what, at + with.size())) {
    line.replace(at, what.size(), with);
  }
}

int failure(const std::string& why) {
  std::fprintf(stderr, "readme_txt: %s\n", why.c_str());
  return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 4) return failure("usage: readme_txt TEMPLATE OUTPUT VERSION");
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) return failure(std::string("cannot read ") + argv[1]);

  std::string text;
  int ja = 0, en = 0;
  bool opening = true;
  for (std::string line; std::getline(in, line);) {
    if (opening && line.starts_with("#")) continue;
    opening = false;
    if (line == "@KEYS_JA@") {
      text += keyList(input::Language::Japanese);
      ++ja;
    } else if (line == "@KEYS_EN@") {
      text += keyList(input::Language::English);
      ++en;
    } else {
      replaceAll(line, "@VERSION@", argv[3]);
      text += line;
      text += '\n';
    }
  }
  if (ja != 1 || en != 1) return failure("the template must hold @KEYS_JA@ and @KEYS_EN@ once");

  std::string out = "\xEF\xBB\xBF";
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  std::ofstream file(argv[2], std::ios::binary);
  file << out;
  if (!file.flush()) return failure(std::string("cannot write ") + argv[2]);
  return 0;
}
