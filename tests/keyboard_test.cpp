// Keystrokes into the window and its text box, and what each sequence hands to the game.
#include <gtest/gtest.h>

#include <optional>

#include "support/game_fixture.h"
#include "ui/keyboard.h"

namespace {

struct Key {
  int code;
  std::optional<int> ascii;  // none for keys that produce no character
  int shift = 0;
};

constexpr int kShift = 1, kCtrl = 2, kAlt = 4;
Key f1(int shift = 0) { return {112, std::nullopt, shift}; }
Key f4(int shift = 0) { return {115, std::nullopt, shift}; }

// The keys for typing `text`: "\r" is Enter and "\b" Backspace.
std::vector<Key> typed(const std::string& text, std::vector<Key> after = {}) {
  std::vector<Key> keys;
  for (char c : text) {
    const int upper = (c >= 'a' && c <= 'z') ? c - 32 : c;
    keys.push_back({upper, static_cast<int>(c)});
  }
  keys.insert(keys.end(), after.begin(), after.end());
  return keys;
}

// The text box applies a character after the key-press handler has seen it.
void apply(std::string& box, int ascii) {
  if (ascii == '\b') {
    if (!box.empty()) box.pop_back();
  } else if (ascii >= 32) {
    box += static_cast<char>(ascii);
  }
}

struct KeyCase {
  const char* rule;
  std::string boxAtStart;
  std::vector<Key> keys;
  std::vector<std::string> handed;  // "put N" or "off" for each call of the game, in order
  std::vector<std::string> boxWhileHelpOpen;
  std::string boxAfter;
  bool ended;
};

class Keys : public support::GameFixture, public ::testing::WithParamInterface<KeyCase> {
 protected:
  // Presses the keys as the window delivers them: key-down first, then the character.
  bool press(const std::vector<Key>& keys) {
    for (const Key& k : keys) {
      if (ui::Form_KeyDown(game, k.code, k.shift) == ui::After::EndProgram) return true;
      if (!k.ascii) continue;
      if (ui::text1_KeyPress(game, *k.ascii) == ui::After::EndProgram) return true;
      apply(window.text, *k.ascii);
    }
    return false;
  }

  // What each call of the game was handed, read off the first text it wrote: its number label
  // for a pattern, the take-off message or nothing at all for a take-off.
  std::vector<std::string> handed() const {
    std::vector<std::string> out;
    std::vector<std::size_t> starts;
    for (const std::string& call : window.calls)
      if (call.rfind("timer on @", 0) == 0) starts.push_back(std::stoul(call.substr(10)));
    for (std::size_t i = 0; i < starts.size(); ++i) {
      const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : surface.ops().size();
      std::string first;
      for (std::size_t j = starts[i]; j < end && first.empty(); ++j)
        if (surface.ops()[j].kind == gfx::DrawOp::Kind::Text) first = surface.ops()[j].text;
      const bool put = first.find("番号が押されました") != std::string::npos;
      out.push_back(put ? "put " + std::to_string(std::stoi(first.substr(0, 2))) : "off");
    }
    return out;
  }
};

TEST_P(Keys, HandTheRightNumbersToTheGame) {
  const KeyCase& c = GetParam();
  play({4, 10});
  surface.clear();
  window.calls.clear();
  window.stamp = [this] { return std::to_string(surface.ops().size()); };
  std::vector<std::string> boxWhileOpen;
  window.whileBoxOpen = [&] { boxWhileOpen.push_back(window.text); };
  window.text = c.boxAtStart;
  const bool ended = press(c.keys);
  EXPECT_EQ(handed(), c.handed);
  EXPECT_EQ(boxWhileOpen, c.boxWhileHelpOpen);
  EXPECT_EQ(window.text, c.boxAfter);
  EXPECT_EQ(ended, c.ended);
  for (const auto& box : window.boxes) EXPECT_EQ(box.title, "ラダミオ");
}

using V = std::vector<std::string>;

// clang-format off
// rule; the box at the start; the keys; what the game was handed; the box while the help was
// open; the box after; whether the program ended.
INSTANTIATE_TEST_SUITE_P(Table, Keys, ::testing::Values(
    KeyCase{"a typed number and Enter put that pattern down",
            "", typed("7\r"), {"put 7"}, {}, "", false},
    KeyCase{"2.5 goes over as a double and becomes 2",
            "", typed("2.5\r"), {"put 2"}, {}, "", false},
    KeyCase{"1e1 is numeric: 10",
            "", typed("1e1\r"), {"put 10"}, {}, "", false},
    KeyCase{"0 takes the last board off",
            "", typed("0\r"), {"off"}, {}, "", false},
    KeyCase{"17 takes the last board off",
            "", typed("17\r"), {"off"}, {}, "", false},
    KeyCase{"-3 takes the last board off",
            "", typed("-3\r"), {"off"}, {}, "", false},
    KeyCase{"a number beyond 16 bits takes the last board off",
            "", typed("99999\r"), {"off"}, {}, "", false},
    KeyCase{"a number beyond a double takes the last board off",
            "", typed("1e999\r"), {"off"}, {}, "", false},
    KeyCase{"Enter on an empty box takes the last board off",
            "", typed("\r"), {"off"}, {}, "", false},
    KeyCase{"Enter on 7a takes the last board off",
            "", typed("7a\r"), {"off"}, {}, "", false},
    KeyCase{"5 and a blank is numeric",
            "", typed("5 \r"), {"put 5"}, {}, "", false},
    KeyCase{"1 2 with an inner blank is not numeric",
            "", typed("1 2\r"), {"off"}, {}, "", false},
    KeyCase{"two blanks are not numeric and not a lone blank",
            "  ", typed("\r"), {"off"}, {}, "", false},
    KeyCase{"F1 opens the help",
            "", {f1()}, {}, {""}, "", false},
    KeyCase{"F1 with Shift opens the help",
            "", {f1(kShift)}, {}, {""}, "", false},
    KeyCase{"F1 with Ctrl opens the help",
            "", {f1(kCtrl)}, {}, {""}, "", false},
    KeyCase{"? after 12 opens the help, then goes into the box; Enter then takes a board off",
            "", typed("12?\r"), {"off"}, {"12"}, "", false},
    KeyCase{"? opens the help and stays in the box",
            "", typed("?"), {}, {""}, "?", false},
    KeyCase{"F4 ends the program",
            "", {f4()}, {}, {}, "", true},
    KeyCase{"Alt+F4 ends the program",
            "", {f4(kAlt)}, {}, {}, "", true},
    KeyCase{"Ctrl+F4 ends the program",
            "12", {f4(kCtrl)}, {}, {}, "12", true},
    KeyCase{"q ends the program and never reaches the box",
            "", typed("q"), {}, {}, "", true},
    KeyCase{"Q ends the program",
            "", typed("Q"), {}, {}, "", true},
    KeyCase{"q in the middle of a number ends the program; the number is not handed on",
            "", typed("1q2\r"), {}, {}, "1", true},
    KeyCase{"a blank into an empty box does nothing yet",
            "", typed(" "), {}, {}, " ", false},
    KeyCase{"a digit after a lone blank first takes a board off, then stands alone",
            "", typed(" 5"), {"off"}, {}, "5", false},
    KeyCase{"Backspace after a lone blank takes a board off and has nothing to delete",
            "", typed(" \b"), {"off"}, {}, "", false},
    KeyCase{"each further blank takes one more board off",
            "", typed("   "), {"off", "off"}, {}, " ", false},
    KeyCase{"Enter on a lone blank takes exactly one board off",
            "", typed(" \r"), {"off"}, {}, "", false},
    KeyCase{"? on a lone blank shows the help first, then takes a board off",
            "", typed(" ?"), {"off"}, {" "}, "?", false},
    KeyCase{"q on a lone blank ends the program and takes nothing off",
            "", typed(" q"), {}, {}, " ", true},
    KeyCase{"a full-width blank is not a lone blank",
            "\u3000", typed("5"), {}, {}, "\u30005", false}));
// clang-format on

}  // namespace
