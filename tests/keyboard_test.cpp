// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Keystrokes into the window and its text box, and what each sequence hands to the game.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>

#include "fakes/fake_controls.h"
#include "input/codes.h"
#include "input/keyboard.h"
#include "support/case_name.h"
#include "support/text_box.h"

namespace {

using game::Number;
using input::kAltMask;
using input::kCtrlMask;
using input::kShiftMask;

// One keystroke as the window delivers it: `press` hands `code` and `shift` to Form_KeyDown, and
// then `ascii` to text1_KeyPress only when the key makes a character.
struct Key {
  int code;
  std::optional<int> ascii;  // none for keys that produce no character
  // A mask built from kShiftMask, kCtrlMask and kAltMask; zero means no modifier is held.
  int shift = 0;
};

// Function keys make no character, so `press` stops after Form_KeyDown for them and the box never
// changes; with no argument, no modifier is held.
Key f1(int shift = 0) { return {input::kKeyF1, std::nullopt, shift}; }
Key f2(int shift = 0) { return {input::kKeyF2, std::nullopt, shift}; }
Key f4(int shift = 0) { return {input::kKeyF4, std::nullopt, shift}; }

// The keys for typing the UTF-8 `text`, one a character, each with its character code: "\r" is
// Enter and "\b" Backspace. Only function keys have a key code the handlers test.
std::vector<Key> typed(const std::string& text) {
  // Each key gets code 0 and no modifier: the character code alone tells the handlers which key it
  // was.
  std::vector<Key> keys;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The byte count comes from the lead byte: below 0x80 one, below 0xE0 two, below 0xF0 three,
    // otherwise four. Continuation bytes are not checked, so `text` must be well-formed UTF-8.
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The mask keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four. For "５" (EF BC 95) it gives 0xF, then (0xF << 6) | 0x3C = 0x3FC, then (0x3FC << 6) |
    // 0x15 = 0xFF15.
    int code = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int k = 1; k < length; ++k) code = (code << 6) | (text[i + k] & 0x3F);
    keys.push_back({0, code});
    i += static_cast<std::size_t>(length);
  }
  return keys;
}

// Built from a std::int16_t rather than a double, so a case can expect this take-off and not the
// 0.0 that typing "0" hands over.
const Number kOff = std::int16_t{0};  // the take-off that Enter on a non-number hands over

// One row of the table. `rule` names the case in test names and in failure output. `ended` is what
// `press` returns. `boxWhileHelpOpen` gets one entry for each opening of the help.
struct KeyCase {
  const char* rule;
  std::string boxAtStart;
  std::vector<Key> keys;
  std::vector<Number> handed;  // every number handed to the game, in order
  std::vector<std::string> boxWhileHelpOpen;
  std::string boxAfter;
  bool ended;
  int hints = 0;  // openings of the hint box
};

// Lets googletest show a failing case by its rule instead of dumping the struct's bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.rule; }

// Each case starts from fresh FakeControls, so nothing handed over, no help opening and no hint
// count carries over from an earlier case.
class Keys : public ::testing::TestWithParam<KeyCase> {
 protected:
  // Presses the keys as the window delivers them: key-down first, then the character.
  bool press(const std::vector<Key>& keys) {
    // Keys are delivered strictly in order. The expected `handed` list depends on it: "   " takes
    // one board off at the second blank and one more at the third.
    for (const Key& k : keys) {
      // Returning on EndProgram stops all delivery at once. That is why "q" never reaches the box
      // and "1q2\r" leaves "1" with nothing handed over.
      if (input::Form_KeyDown(controls, k.code, k.shift) == input::After::EndProgram) return true;
      if (!k.ascii) continue;
      // The key-down handler has already run for this key. In " ?", the help therefore opens while
      // the box holds " ", and only then is a board taken off.
      if (input::text1_KeyPress(controls, *k.ascii) == input::After::EndProgram) return true;
      // The box takes the character only after text1_KeyPress has seen the box without it. In "
      // 5", the handler sees the lone blank, takes a board off and empties the box, and then "5"
      // is added, leaving "5".
      support::apply(controls.text, static_cast<unsigned>(*k.ascii));
    }
    return false;
  }

  fakes::FakeControls controls;
};

// Every observable effect is compared, not only the numbers handed over, so a handler that also
// opens the help or the hint, or ends the program when it should not, fails here.
TEST_P(Keys, HandTheRightNumbersToTheGame) {
  const KeyCase& c = GetParam();
  // The box is set before any key, so a case can start from a state no typing reaches on its own,
  // such as two blanks that are not a lone blank.
  controls.text = c.boxAtStart;
  // `ended` is true only when some handler returned EndProgram; keys after that one were never
  // pressed.
  const bool ended = press(c.keys);
  EXPECT_EQ(controls.handed, c.handed);
  EXPECT_EQ(controls.text1WhileHelpOpen, c.boxWhileHelpOpen);
  EXPECT_EQ(controls.text, c.boxAfter);
  EXPECT_EQ(ended, c.ended);
  EXPECT_EQ(controls.hints, c.hints);
}

// clang-format off
// rule; the box at the start; the keys; what the game was handed; the box while the help was
// open; the box after; whether the program ended; how often the hint opened.
INSTANTIATE_TEST_SUITE_P(Table, Keys, ::testing::Values(
    KeyCase{"a typed number and Enter put that pattern down",
            "", typed("7\r"), {7.0}, {}, "", false},
    KeyCase{"2.5 goes over as a double",
            "", typed("2.5\r"), {2.5}, {}, "", false},
    KeyCase{"1e1 is numeric: 10",
            "", typed("1e1\r"), {10.0}, {}, "", false},
    KeyCase{"0 goes over as a number",
            "", typed("0\r"), {0.0}, {}, "", false},
    KeyCase{"17 goes over as it is",
            "", typed("17\r"), {17.0}, {}, "", false},
    KeyCase{"minus 3 goes over as it is",
            "", typed("-3\r"), {-3.0}, {}, "", false},
    KeyCase{"a number beyond 16 bits goes over unchanged",
            "", typed("99999\r"), {99999.0}, {}, "", false},
    KeyCase{"a number beyond a double goes over as an infinity",
            "", typed("1e999\r"), {HUGE_VAL}, {}, "", false},
    KeyCase{"Enter on an empty box hands over 0",
            "", typed("\r"), {kOff}, {}, "", false},
    KeyCase{"Enter on 7a hands over 0",
            "", typed("7a\r"), {kOff}, {}, "", false},
    KeyCase{"5 and a blank is numeric",
            "", typed("5 \r"), {5.0}, {}, "", false},
    KeyCase{"1 2 with an inner blank is not numeric",
            "", typed("1 2\r"), {kOff}, {}, "", false},
    KeyCase{"two blanks are not numeric and not a lone blank",
            "  ", typed("\r"), {kOff}, {}, "", false},
    KeyCase{"F1 opens the help",
            "", {f1()}, {}, {""}, "", false},
    KeyCase{"F1 with Shift opens the help",
            "", {f1(kShiftMask)}, {}, {""}, "", false},
    KeyCase{"F1 with Ctrl opens the help",
            "", {f1(kCtrlMask)}, {}, {""}, "", false},
    KeyCase{"question mark after 12 opens the help then goes into the box and Enter hands over 0",
            "", typed("12?\r"), {kOff}, {"12"}, "", false},
    KeyCase{"question mark opens the help and stays in the box",
            "", typed("?"), {}, {""}, "?", false},
    KeyCase{"F2 opens the hint",
            "", {f2()}, {}, {}, "", false, 1},
    KeyCase{"F2 leaves a typed number in the box",
            "12", {f2()}, {}, {}, "12", false, 1},
    KeyCase{"F2 with Shift opens the hint",
            "", {f2(kShiftMask)}, {}, {}, "", false, 1},
    KeyCase{"F4 ends the program",
            "", {f4()}, {}, {}, "", true},
    KeyCase{"Alt F4 ends the program",
            "", {f4(kAltMask)}, {}, {}, "", true},
    KeyCase{"Ctrl F4 ends the program",
            "12", {f4(kCtrlMask)}, {}, {}, "12", true},
    KeyCase{"q ends the program and never reaches the box",
            "", typed("q"), {}, {}, "", true},
    KeyCase{"Q ends the program",
            "", typed("Q"), {}, {}, "", true},
    KeyCase{"q in the middle of a number ends the program and the number is not handed on",
            "", typed("1q2\r"), {}, {}, "1", true},
    KeyCase{"a blank into an empty box does nothing yet",
            "", typed(" "), {}, {}, " ", false},
    KeyCase{"a digit after a lone blank first takes a board off then stands alone",
            "", typed(" 5"), {kOff}, {}, "5", false},
    KeyCase{"Backspace after a lone blank takes a board off and has nothing to delete",
            "", typed(" \b"), {kOff}, {}, "", false},
    KeyCase{"each further blank takes one more board off",
            "", typed("   "), {kOff, kOff}, {}, " ", false},
    KeyCase{"Enter on a lone blank takes exactly one board off",
            "", typed(" \r"), {kOff}, {}, "", false},
    KeyCase{"question mark on a lone blank shows the help first then takes a board off",
            "", typed(" ?"), {kOff}, {" "}, "?", false},
    KeyCase{"q on a lone blank ends the program and takes nothing off",
            "", typed(" q"), {}, {}, " ", true},
    KeyCase{"a full-width blank is not a lone blank",
            "\u3000", typed("5"), {}, {}, "\u30005", false},
    // Full-width entry: the numeric test reads the full-width forms as ASCII, and nothing else.
    KeyCase{"full-width 5 and Enter put pattern 5 down",
            "", typed("５\r"), {5.0}, {}, "", false},
    KeyCase{"full-width 12 and Enter put pattern 12 down",
            "", typed("１２\r"), {12.0}, {}, "", false},
    KeyCase{"full-width 2 full stop 5 reads as 2.5",
            "", typed("２．５\r"), {2.5}, {}, "", false},
    KeyCase{"full-width 5 then an ideographic blank reads as 5",
            "", typed("５\u3000\r"), {5.0}, {}, "", false},
    KeyCase{"ideographic blanks around a full-width number are ignored",
            "\u3000", typed("７\u3000\r"), {7.0}, {}, "", false},
    KeyCase{"full-width minus 3 reads as minus 3",
            "", typed("－３\r"), {-3.0}, {}, "", false},
    KeyCase{"full-width plus 7 reads as 7",
            "", typed("＋７\r"), {7.0}, {}, "", false},
    KeyCase{"full-width 1E1 reads as 10",
            "", typed("１Ｅ１\r"), {10.0}, {}, "", false},
    KeyCase{"mixed half- and full-width digits read as one number",
            "", typed("1６\r"), {16.0}, {}, "", false},
    KeyCase{"a full-width letter stays non-numeric and hands over 0",
            "", typed("７ａ\r"), {kOff}, {}, "", false},
    KeyCase{"an ideographic blank alone stays non-numeric and hands over 0",
            "\u3000", typed("\r"), {kOff}, {}, "", false},
    KeyCase{"a full-width question mark does not open the help",
            "", typed("？"), {}, {}, "？", false},
    KeyCase{"a full-width small q does not end the program",
            "", typed("ｑ"), {}, {}, "ｑ", false},
    KeyCase{"a full-width capital Q does not end the program",
            "", typed("Ｑ"), {}, {}, "Ｑ", false},
    KeyCase{"1 and a superscript 2 is not numeric and hands over 0",
            "", typed("1²\r"), {kOff}, {}, "", false},
    KeyCase{"circled 1 and circled 6 are not numeric and hand over 0",
            "", typed("①⑥\r"), {kOff}, {}, "", false},
    KeyCase{"Backspace takes a whole full-width digit",
            "", typed("１２\b\r"), {1.0}, {}, "", false}),
    support::NameByRule());
// clang-format on

}  // namespace
