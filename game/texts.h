// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The game's own words: its title, the name of its text box and every line it writes into the
// message area.
#pragma once

#include <string_view>

namespace game {

// The game's name: the title of its window and of its boxes, in every front end.
inline constexpr std::string_view kTitle = "ラダミオ";
// The name a screen reader gives Text1, the box the pattern numbers are typed into.
inline constexpr std::string_view kText1Name = "番号";

// The message area's lines. A line marked "after the label" follows a pattern's two-character
// number label (numberLabel in rules.h), as in " 7" then kNumberPressed; the others stand alone.
inline constexpr std::string_view kFirstPrompt = "置き方の番号は";
inline constexpr std::string_view kNumberPressed = "番号が押されました";  // after the label
// The frame is full: no beep.
inline constexpr std::string_view kFrameFull1 = "板を取り除いて";
inline constexpr std::string_view kFrameFull2 = "やり直して下さい";
// Both boards of the colour are on the frame; the ２ is full-width.
inline constexpr std::string_view kNoStock1 = "番号が押されましたが";  // after the label
inline constexpr std::string_view kNoStock2 = " 同じ色板は２枚までです";
// A cell is taken or outside the frame; one ASCII blank before 置.
inline constexpr std::string_view kBlocked1 = "番号が押されましたが 置けません";  // after the label
inline constexpr std::string_view kBlocked2 = "別の番号を選んでください";
inline constexpr std::string_view kCongratulation = "完成おめでとう";
inline constexpr std::string_view kTakenOff = "番を取り除きました";  // after the label

}  // namespace game
