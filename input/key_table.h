// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The keys and mouse actions of the game and what each does, in English and in Japanese: the one
// table that --help and the Windows README.txt print and the READMEs and man pages repeat.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "input/codes.h"

namespace input {

enum class Language { English, Japanese };

// One text in both languages of the game's documents.
struct Words {
  std::string_view english;
  std::string_view japanese;

  constexpr std::string_view in(Language language) const {
    return language == Language::Japanese ? japanese : english;
  }
};

// What a row's inputs make the handlers do.
enum class Effect {
  PutDown,  // a number 1..16 goes to 繰り返し, and Text1 is empty afterwards
  TakeOff,  // a number outside 1..16 goes to 繰り返し
  Help,     // 説明 opens
  Hint,     // the hint box opens
  Quit,     // the handler ends the program
};

// One input a row stands for, as a handler receives it.
struct Input {
  enum class Via { None, KeyDown, Typed, Button };
  Via via = Via::None;
  // KeyDown: a key code for Form_KeyDown. Typed: a character code for text1_KeyPress. Button: a
  // button for Form_MouseDown: on a pattern, or in the help corner for a row whose effect is Help.
  int code = 0;
  // Typed: the characters typed into the empty Text1 before this one, each as the box takes it.
  std::string_view typedBefore = {};
};

// One way of doing one thing: the keys or mouse actions as a player names them, what they do,
// and the inputs that the words stand for.
struct KeyRow {
  Words keys;
  Words action;
  Effect effect;
  std::array<Input, 3> inputs;  // the places after the last input hold Via::None

  constexpr std::span<const Input> given() const {
    std::size_t n = 0;
    while (n < inputs.size() && inputs[n].via != Input::Via::None) ++n;
    return {inputs.data(), n};
  }
};

// Every key and mouse action the game answers, one row for each thing it does. The READMEs'
// tables say the same words row by row; the man pages' KEYS AND MOUSE name the same keys.
inline constexpr std::array<KeyRow, 7> kKeyTable{{
    {{"left click a pattern", "置き方を左クリック"},
     {"put it down at the cursor", "カーソルの位置に置く"},
     Effect::PutDown,
     {{{Input::Via::Button, kLeftButton}}}},
    {{"type its number, then Enter", "番号を入力して Enter"},
     {"the same, from the keyboard", "キーボードで同じように置く"},
     Effect::PutDown,
     {{{Input::Via::Typed, kEnter, "12"}}}},
    {{"right click, or Enter on an empty box or on 0", "右クリック、または空欄か 0 で Enter"},
     {"take the last board off", "最後に置いた板を取り除く"},
     Effect::TakeOff,
     {{{Input::Via::Button, kRightButton},
       {Input::Via::Typed, kEnter},
       {Input::Via::Typed, kEnter, "0"}}}},
    {{"a digit typed after a lone blank", "空白1つだけの欄に数字を入力"},
     {"take the last board off; the digit stays in the box",
      "最後に置いた板を取り除く（数字は残る）"},
     Effect::TakeOff,
     {{{Input::Via::Typed, '5', " "}}}},
    {{"F1, ?, or a left click in the top-left corner", "F1、?、または左上の隅を左クリック"},
     {"read the help", "遊び方の説明を見る"},
     Effect::Help,
     {{{Input::Via::KeyDown, kKeyF1},
       {Input::Via::Typed, '?'},
       {Input::Via::Button, kLeftButton}}}},
    {{"F2", "F2"},
     {"a hint: the numbers that still lead to a complete frame",
      "ヒント（完成につながる番号）を見る"},
     Effect::Hint,
     {{{Input::Via::KeyDown, kKeyF2}}}},
    {{"F4, q or Q", "F4、q、Q"},
     {"quit at once", "すぐに終了する"},
     Effect::Quit,
     {{{Input::Via::KeyDown, kKeyF4}, {Input::Via::Typed, 'q'}, {Input::Via::Typed, 'Q'}}}},
}};

}  // namespace input
