// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The keys a player reads about are the keys the game answers: each row of the key table does
// what it says through the handlers themselves, every code the handlers answer is in some row,
// and the READMEs and the man pages, in English and in Japanese, say what the table says.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "fakes/fake_controls.h"
#include "game/rules.h"
#include "input/key_table.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "support/game_fixture.h"
#include "support/text_box.h"

namespace {

using input::Effect;
using input::Language;
using Via = input::Input::Via;

// What the handlers did with one input, on a fresh text box.
struct Outcome {
  fakes::FakeControls controls;
  bool ended = false;

  bool didAnything(const std::string& boxBefore) const {
    return ended || !controls.handed.empty() || !controls.text1WhileHelpOpen.empty() ||
           controls.hints > 0 || controls.text != boxBefore;
  }
};

// Types one character as Text1 takes it: the handler sees it first, then the box applies it,
// unless the handler ended the program. True when it did.
bool type(fakes::FakeControls& c, int code) {
  if (input::text1_KeyPress(c, code) == input::After::EndProgram) return true;
  support::apply(c.text, static_cast<unsigned>(code));
  return false;
}

const char* handlerOf(Via via) {
  const char* names[] = {"none", "Form_KeyDown", "text1_KeyPress", "Form_MouseDown"};
  return names[static_cast<int>(via)];
}

std::string describe(const input::Input& in) {
  std::ostringstream out;
  out << handlerOf(in.via) << " " << in.code;
  if (!in.typedBefore.empty()) out << " after typing \"" << in.typedBefore << "\"";
  return out.str();
}

// The catalogue as the start-up draws it: where a left press lands on a pattern, and which.
class KeyTable : public support::PreparedFixture {
 protected:
  void SetUp() override {
    PreparedFixture::SetUp();
    // Each pattern is drawn anchor cell first, its number after its cells.
    std::optional<fakes::DrawOp> anchor;
    for (const fakes::DrawOp& op : surface.ops()) {
      if (op.kind == fakes::DrawOp::Kind::Fill && op.colour >= 1 && op.colour <= 3 && !anchor) {
        anchor = op;
      }
      if (op.kind == fakes::DrawOp::Kind::Text && anchor) {
        pattern = std::stoi(op.text);
        onPattern = {(anchor->x1 + anchor->x2) / 2, (anchor->y1 + anchor->y2) / 2};
        return;
      }
    }
    FAIL() << "the start-up drew no pattern";
  }

  enum class Place { Pattern, HelpCorner };

  // Where a row's button is pressed: in the help corner for the help, on a pattern otherwise.
  static Place placeFor(Effect effect) {
    return effect == Effect::Help ? Place::HelpCorner : Place::Pattern;
  }

  // Hands the input to its handler as the window does, with `box` in Text1; a button is
  // pressed at `place`.
  Outcome run(const input::Input& in, Place place, const std::string& box = "") const {
    Outcome o;
    o.controls.text = box;
    switch (in.via) {
      case Via::None:
        break;
      case Via::KeyDown:
        o.ended = input::Form_KeyDown(o.controls, in.code, 0) == input::After::EndProgram;
        break;
      case Via::Typed:
        o.ended = type(o.controls, in.code);
        break;
      case Via::Button: {
        const auto [x, y] = place == Place::HelpCorner ? inCorner : onPattern;
        input::Form_MouseDown(o.controls, state().geo, in.code, 0, x, y);
        break;
      }
    }
    return o;
  }

  // Checks that the handlers did what the row says with `in`, and nothing else.
  void expectDoes(const input::KeyRow& row, const input::Input& in, const Outcome& o) const {
    const fakes::FakeControls& c = o.controls;
    std::vector<std::optional<std::int16_t>> patterns;
    for (const game::Number& n : c.handed) patterns.push_back(game::patternNumber(n));
    const bool tookOff = patterns.size() == 1 && !patterns[0];
    EXPECT_EQ(o.ended, row.effect == Effect::Quit);
    EXPECT_EQ(c.text1WhileHelpOpen.size(), row.effect == Effect::Help ? 1u : 0u);
    EXPECT_EQ(c.hints, row.effect == Effect::Hint ? 1 : 0);
    EXPECT_EQ(tookOff, row.effect == Effect::TakeOff);
    if (row.effect == Effect::PutDown) {
      const auto expected = static_cast<std::int16_t>(
          in.via == Via::Typed ? std::stoi(std::string(in.typedBefore)) : pattern);
      EXPECT_EQ(patterns, (std::vector<std::optional<std::int16_t>>{expected}));
      EXPECT_EQ(c.text, "");
    } else if (row.effect != Effect::TakeOff) {
      EXPECT_TRUE(c.handed.empty());
    }
    if (row.effect == Effect::TakeOff && in.via == Via::Typed && in.code != input::kEnter) {
      EXPECT_EQ(c.text, support::utf8(static_cast<unsigned>(in.code)))
          << "the key goes into the emptied box";
    }
  }

  int pattern = 0;
  std::pair<float, float> onPattern;
  const std::pair<float, float> inCorner{input::kHelpCornerRight / 2, input::kHelpCornerBottom / 2};
};

// Each row's inputs do what the row says, and only that: put a board down, take one off, open
// the help or the hint, or end the program. What is typed before a row's key does nothing.
TEST_F(KeyTable, EachRowDoesWhatItSays) {
  for (const input::KeyRow& row : input::kKeyTable) {
    ASSERT_FALSE(row.given().empty()) << row.keys.english << " stands for no input";
    for (const input::Input& in : row.given()) {
      SCOPED_TRACE(std::string(row.keys.english) + ": " + describe(in));
      std::string box;
      for (char c : in.typedBefore) {
        Outcome before = run({Via::Typed, c}, Place::Pattern, box);
        ASSERT_FALSE(before.didAnything(box + c)) << "typing '" << c << "' did something";
        box = before.controls.text;
      }
      expectDoes(row, in, run(in, placeFor(row.effect), box));
    }
  }
}

// Every key code, character code and button that makes a handler do anything is one the table
// lists for that handler: all of them are tried, on an empty box and on one holding a number,
// on a pattern and in the help corner. (With a lone blank in the box every key does something:
// the table's row for it stands for them all.)
TEST_F(KeyTable, ListsEveryCodeTheHandlersAnswer) {
  std::map<Via, std::set<int>> listed;
  for (const input::KeyRow& row : input::kKeyTable) {
    for (const input::Input& in : row.given()) listed[in.via].insert(in.code);
  }
  std::map<Via, std::set<int>> answered;
  for (int code = 0; code <= 0xFFFF; ++code) {
    for (const std::string box : {"", "12"}) {
      if (run({Via::KeyDown, code}, Place::Pattern, box).didAnything(box)) {
        answered[Via::KeyDown].insert(code);
      }
      // The box's own change is not the handler's.
      std::string boxWithKey = box;
      support::apply(boxWithKey, static_cast<unsigned>(code));
      if (run({Via::Typed, code}, Place::Pattern, box).didAnything(boxWithKey)) {
        answered[Via::Typed].insert(code);
      }
    }
    for (Place place : {Place::Pattern, Place::HelpCorner}) {
      if (run({Via::Button, code}, place).didAnything("")) answered[Via::Button].insert(code);
    }
  }
  for (Via via : {Via::KeyDown, Via::Typed, Via::Button}) {
    EXPECT_FALSE(answered[via].empty()) << handlerOf(via) << " answers nothing";
    for (int code : answered[via]) {
      EXPECT_TRUE(listed[via].contains(code))
          << handlerOf(via) << " answers code " << code << ", which no row of the key table lists";
    }
  }
}

std::vector<std::string> lines(const std::string& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in) << "cannot read " << path;
  std::vector<std::string> all;
  for (std::string line; std::getline(in, line);) all.push_back(line);
  return all;
}

std::string trimmed(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

using Rows = std::vector<std::pair<std::string, std::string>>;

// The first two cells of each row of the table in the README's section `heading`, with the
// backticks of code spans taken away.
Rows readmeRows(const std::string& path, const std::string& heading) {
  Rows rows;
  bool inSection = false, inTable = false;
  for (std::string line : lines(path)) {
    if (line.starts_with("## ")) inSection = line == heading;
    if (!inSection) continue;
    if (line.starts_with("|---")) {
      inTable = true;
    } else if (inTable && line.starts_with("| ")) {
      std::erase(line, '`');
      const std::size_t second = line.find('|', 1), third = line.find('|', second + 1);
      rows.emplace_back(trimmed(line.substr(1, second - 1)),
                        trimmed(line.substr(second + 1, third - second - 1)));
    } else {
      inTable = false;
    }
  }
  return rows;
}

// The words after a man page's font macro as groff shows them: .B and .I join their arguments
// with blanks, .BR, .IR and the other pairs of fonts join them with nothing; quotes group words
// and \- \& \e are a hyphen, nothing and a backslash. A line without a macro is its own text.
std::string manText(const std::string& line) {
  std::vector<std::string> arguments;
  std::string macro;
  std::size_t i = 0;
  if (line.starts_with(".")) {
    i = std::min(line.find(' '), line.size());
    macro = line.substr(1, i - 1);
  } else {
    arguments.emplace_back();
  }
  bool quoted = false;
  for (; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') {
      quoted = !quoted;
      if (quoted) arguments.emplace_back();
    } else if (c == ' ' && !quoted && !macro.empty()) {
      if (i + 1 < line.size() && line[i + 1] != ' ' && line[i + 1] != '"') arguments.emplace_back();
    } else if (c == '\\' && i + 1 < line.size()) {
      const char next = line[++i];
      if (next == '-') arguments.back() += '-';
      if (next == 'e') arguments.back() += '\\';
      EXPECT_TRUE(next == '-' || next == 'e' || next == '&')
          << "escape \\" << next << " in " << line;
    } else {
      arguments.back() += c;
    }
  }
  const bool alternating = macro.size() == 2;
  std::string text;
  for (const std::string& argument : arguments) {
    if (!text.empty() && !alternating) text += ' ';
    text += argument;
  }
  return text;
}

// The tag of each entry (the line after .TP) in the man page's section `heading`.
std::vector<std::string> manTags(const std::string& path, const std::string& heading) {
  std::vector<std::string> tags;
  bool inSection = false, tagNext = false;
  for (const std::string& line : lines(path)) {
    if (line.starts_with(".SH ")) inSection = line == ".SH " + heading;
    if (!inSection) continue;
    if (tagNext) tags.push_back(manText(line));
    tagNext = line == ".TP";
  }
  return tags;
}

struct Document {
  const char* path;
  Language language;
  const char* heading;
};

// The READMEs' tables of keys say the table's words, row by row, keys and what they do.
TEST(KeyTableDocuments, ReadmesSayTheTablesWordsRowByRow) {
  for (const Document& d : {Document{"README.md", Language::English, "## The game"},
                            Document{"README.ja.md", Language::Japanese, "## 遊び方"}}) {
    SCOPED_TRACE(d.path);
    Rows expected;
    for (const input::KeyRow& row : input::kKeyTable) {
      expected.emplace_back(row.keys.in(d.language), row.action.in(d.language));
    }
    EXPECT_EQ(readmeRows(std::string(SOURCE_DIR "/") + d.path, d.heading), expected);
  }
}

// The man pages' entries under KEYS AND MOUSE are headed by the table's keys, row by row; the
// entries' own text may explain more.
TEST(KeyTableDocuments, ManPagesNameTheTablesKeysRowByRow) {
  for (const Document& d : {Document{"data/radamio.6.in", Language::English, "KEYS AND MOUSE"},
                            Document{"data/radamio.ja.6.in", Language::Japanese, "キーとマウス"}}) {
    SCOPED_TRACE(d.path);
    std::vector<std::string> expected;
    for (const input::KeyRow& row : input::kKeyTable)
      expected.emplace_back(row.keys.in(d.language));
    EXPECT_EQ(manTags(std::string(SOURCE_DIR "/") + d.path, d.heading), expected);
  }
}

// The parsing above reads what groff would show.
TEST(KeyTableDocuments, ManTextReadsMacrosAsGroffShowsThem) {
  const std::pair<const char*, const char*> cases[] = {
      {".B left click on a pattern", "left click on a pattern"},
      {".BR F1 \", \" ? \", or a left click\"", "F1, ?, or a left click"},
      {".IR number \" then \" Enter", "number then Enter"},
      {".BR \\-h \", \" \\-\\-help", "-h, --help"},
      {"plain \\&text", "plain text"},
  };
  for (const auto& [line, shown] : cases) EXPECT_EQ(manText(line), shown) << line;
}

}  // namespace
