// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// A put-down with its take-off, timed in-process under wine: the game on the DIB-section
// surface at 96 dpi, and the same through the real window as typed keys (3, Enter, Enter) reach
// it. Prints the median of 5 runs of 20000 each, in microseconds. Run by hand:
// bench/win32/measure.sh.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "fakes/fake_window.h"
#include "game/game.h"
#include "win32/dib_surface.h"
#include "win32/form1.h"

namespace {

constexpr int kRounds = 20000;

template <class Move>
double medianMicroseconds(Move move) {
  std::vector<double> runs;
  for (int run = 0; run < 5; ++run) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRounds; ++i) move();
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    runs.push_back(took.count() / kRounds);
  }
  std::sort(runs.begin(), runs.end());
  return runs[2];
}

}  // namespace

int main() {
  SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  {
    win32::DibSurface surface(96);
    fakes::FakeWindow window;
    game::Game g(surface, window);
    g.Form_Load();
    const double us = medianMicroseconds([&] {
      g.繰り返し(std::int16_t{3});
      g.繰り返し(std::int16_t{0});
    });
    std::printf("put-down plus take-off, game on the DIB section: %.2f us\n", us);
  }
  {
    win32::Form1 form(GetModuleHandleW(nullptr));
    form.setEndProgram([] {});
    form.Form_Load();
    HWND text1 = form.text1Window();
    const double us = medianMicroseconds([&] {
      SendMessageW(text1, WM_CHAR, L'3', 1);
      SendMessageW(text1, WM_CHAR, L'\r', 1);
      SendMessageW(text1, WM_CHAR, L'\r', 1);
    });
    std::printf("put-down plus take-off, typed into the window: %.2f us\n", us);
  }
  return 0;
}
