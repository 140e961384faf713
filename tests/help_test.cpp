// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The help box's title and text.
#include <gtest/gtest.h>

#include "fakes/fake_window.h"
#include "input/help.h"

namespace {

// Three lines joined by one carriage return each, nothing before or after: 63 characters.
TEST(Help, TextIsThreeLinesJoinedByCarriageReturns) {
  const std::string text = input::helpText();
  EXPECT_EQ(text,
            "6枚の色板を使って枠のなかを埋めて下さい\r同じ色板は2枚まで使えます\r"
            "左クリックで板をを置きます 右クリックで板を取り除きます");
  std::size_t characters = 0;
  for (unsigned char c : text) characters += (c & 0xC0) != 0x80;  // count UTF-8 lead bytes
  EXPECT_EQ(characters, 63u);
  EXPECT_EQ(text.find('\n'), std::string::npos);
}

// 説明 shows one box titled with the game's name.
TEST(Help, ShowsOneBoxTitledWithTheGamesName) {
  fakes::FakeWindow window;
  input::説明(window);
  ASSERT_EQ(window.boxes.size(), 1u);
  EXPECT_EQ(window.boxes[0].title, "ラダミオ");
  EXPECT_EQ(window.boxes[0].text,
            "6枚の色板を使って枠のなかを埋めて下さい\r同じ色板は2枚まで使えます\r"
            "左クリックで板をを置きます 右クリックで板を取り除きます");
}

}  // namespace
