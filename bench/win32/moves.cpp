// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Timed in-process under wine, at 96 dpi: the start-up's drawing on the window's image; a
// put-down with its take-off, on the image and through the real window as typed keys (3, Enter,
// Enter) reach it; and a full repaint of the maximised window. Prints the median of 5 runs of
// many each. Run by hand: bench/win32/measure.sh.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "fakes/fake_window.h"
#include "game/layout.h"
#include "input/codes.h"
#include "input/session.h"
#include "win32/form1.h"
#include "win32/gdi_text.h"

namespace {

template <class Run>
double medianMicroseconds(int rounds, Run run) {
  std::vector<double> runs;
  for (int n = 0; n < 5; ++n) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) run();
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    runs.push_back(took.count() / rounds);
  }
  std::sort(runs.begin(), runs.end());
  return runs[2];
}

// The game on the window's image, with its texts from GDI, and no window.
struct Image {
  win32::GdiText text;
  gfx::PixelSurface surface{game::kDrawnRight, game::kDrawnBottom, gfx::PixelGrid(96, 1), text};
  fakes::FakeWindow window;
  input::Session session{surface, window};
};

}  // namespace

int main() {
  SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  const double startUp = medianMicroseconds(20, [] { Image().session.Form_Load(); });
  std::printf("start-up drawing, game on the image: %.0f us\n", startUp);
  {
    Image image;
    image.session.Form_Load();
    const double us = medianMicroseconds(20000, [&] {
      image.window.setText1("3");
      image.session.text1_KeyPress(input::kEnter);
      image.session.text1_KeyPress(input::kEnter);
    });
    std::printf("put-down plus take-off, game on the image: %.2f us\n", us);
  }
  win32::Form1 form(GetModuleHandleW(nullptr));
  form.setEndProgram([] {});
  form.Form_Load();
  HWND text1 = form.text1Window();
  const double typed = medianMicroseconds(20000, [&] {
    SendMessageW(text1, WM_CHAR, L'3', 1);
    SendMessageW(text1, WM_CHAR, L'\r', 1);
    SendMessageW(text1, WM_CHAR, L'\r', 1);
  });
  std::printf("put-down plus take-off, typed into the window: %.2f us\n", typed);
  const double repaint = medianMicroseconds(
      50, [&] { RedrawWindow(form.handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); });
  RECT client;
  GetClientRect(form.handle(), &client);
  std::printf("full repaint of the window, %ldx%ld: %.0f us\n", client.right, client.bottom,
              repaint);
  return 0;
}
