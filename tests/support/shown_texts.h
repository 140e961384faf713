// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Every text the game shows, gathered from where the game keeps and draws it, for the tests
// that hold a font against them.
#pragma once

#include <cstdint>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "fakes/fake_window.h"
#include "fakes/recording_surface.h"
#include "game/game.h"
#include "input/help.h"
#include "input/hint.h"
#include "support/full_game.h"

namespace support {

struct Texts {
  std::vector<std::string> texts;
  // What could not be read: a missing header, a constant that is not one plain literal.
  std::vector<std::string> problems;
};

// The string constants the header at `path` defines, `std::string_view kName = "...";`, in
// order. A constant given any other way (literals joined, an escape) is a problem, not a text, so
// that no constant goes unchecked unnoticed.
inline Texts headerConstants(const std::string& path) {
  Texts found;
  std::ifstream file(path);
  if (!file) {
    found.problems.push_back("cannot read " + path);
    return found;
  }
  std::stringstream source;
  source << file.rdbuf();
  const std::string text = source.str();
  static const std::regex declaration(R"(std::string_view\s+(k\w+)([^;]*);)");
  static const std::regex literal(R"re(\s*=\s*"([^"\\]*)")re");
  for (std::sregex_iterator it(text.begin(), text.end(), declaration), end; it != end; ++it) {
    std::smatch value;
    const std::string initialiser = (*it)[2].str();
    if (std::regex_match(initialiser, value, literal)) {
      found.texts.push_back(value[1].str());
    } else {
      found.problems.push_back((*it)[1].str() + " in " + path + " is not one plain literal");
    }
  }
  if (found.texts.empty()) found.problems.push_back("no text constant in " + path);
  return found;
}

// Every text the game shows: the constants of game/texts.h (the title and the message area's
// lines) and of input/hint.h (the hint's), read from the headers in `sourceDir` so that a new
// one is checked too; the help; the hint at the start; and every text a whole game draws, the
// catalogue's numbers and the number labels among them.
inline Texts shownTexts(const std::string& sourceDir) {
  Texts all;
  for (const char* header : {"/game/texts.h", "/input/hint.h"}) {
    Texts constants = headerConstants(sourceDir + header);
    all.texts.insert(all.texts.end(), constants.texts.begin(), constants.texts.end());
    all.problems.insert(all.problems.end(), constants.problems.begin(), constants.problems.end());
  }
  all.texts.push_back(input::helpText());

  fakes::RecordingSurface surface;
  fakes::FakeWindow window;
  game::Game game(surface, window);
  game.Form_Load();
  all.texts.push_back(input::hintText(game.state()));
  for (int n : kFullGame) game.繰り返し(static_cast<std::int16_t>(n));
  for (const auto& op : surface.ops())
    if (op.kind == fakes::DrawOp::Kind::Text) all.texts.push_back(op.text);
  return all;
}

}  // namespace support
