// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The command line: the options the game takes.
#pragma once

#include <optional>

namespace qt {

// Reads the options before any application object exists, so that it works with no display.
// --help and --version print to standard output and give 0. --help is in Japanese when the
// locale's messages are (LC_ALL, else LC_MESSAGES, else LANG, the first not empty, starts with
// "ja"), in English otherwise, and never wider than 80 columns. An unknown option or an argument
// gives 2, after one line naming it and a hint at --help on standard error. Nothing when the
// game is to start.
std::optional<int> readCommandLine(int argc, char* argv[]);

}  // namespace qt
