// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The help text and showing it.
#include "input/help.h"

#include "game/texts.h"

namespace input {

std::string helpText() {
  std::string text = "6枚の色板を使って枠のなかを埋めて下さい";
  text += '\r';
  text += "同じ色板は2枚まで使えます";
  text += '\r';
  text += "左クリックで板をを置きます 右クリックで板を取り除きます";
  return text;
}

void 説明(game::WindowServices& window) { window.messageBox(game::kTitle, helpText()); }

}  // namespace input
