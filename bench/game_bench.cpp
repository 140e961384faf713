// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Timings of the start-up drawing, a put-down with its take-off, and one cursor tick, on the
// window's pixel surface with Qt's texts at 96 dpi. Run by hand: build/bench/radamio_bench.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "fakes/fake_window.h"
#include "fakes/recording_surface.h"
#include "game/game.h"
#include "game/layout.h"
#include "game/startup.h"
#include "input/codes.h"
#include "input/hint.h"
#include "input/session.h"
#include "qt/form1.h"
#include "qt/painted_text.h"

namespace {

// The window's surface on a screen of 96 dpi.
struct WindowSurface {
  qt::PaintedText text;
  gfx::PixelSurface pixels{game::kDrawnRight, game::kDrawnBottom, gfx::PixelGrid(96, 1), text};
};

// The session as the window runs it, loaded.
struct Loaded {
  Loaded() { session.Form_Load(); }

  WindowSurface surface;
  fakes::FakeWindow window;
  input::Session session{surface.pixels, window};
};

// A fresh surface each time, as at a real start: its image and its caches start empty.
void StartUpDrawing(benchmark::State& state) {
  for (auto _ : state) {
    WindowSurface surface;
    gfx::Drawing drawing(surface.pixels);
    feedback::MessageArea messages(drawing);
    game::GameState s;
    game::準備(s, drawing, messages);
    benchmark::DoNotOptimize(surface.pixels.pixels().pixels);
  }
}
BENCHMARK(StartUpDrawing)->Unit(benchmark::kMillisecond);

// Pattern 3 chosen, then a right press, through the session and its kept drawing, as the window
// hands them on.
void PutDownAndTakeOff(benchmark::State& state) {
  Loaded game;
  for (auto _ : state) {
    game.session.choose(3);
    game.session.Form_MouseDown(input::kRightButton, 0, 5000, 5000);
  }
  if (game.session.state().placed != 0) state.SkipWithError("the board did not come off");
}
BENCHMARK(PutDownAndTakeOff)->Unit(benchmark::kMicrosecond);

// The hint's look ahead from the empty frame, where the search is widest.
void HintFromTheEmptyFrame(benchmark::State& state) {
  fakes::FakeWindow window;
  fakes::RecordingSurface surface;
  game::Game g(surface, window);
  g.Form_Load();
  for (auto _ : state) benchmark::DoNotOptimize(input::hintText(g.state()));
}
BENCHMARK(HintFromTheEmptyFrame)->Unit(benchmark::kMicrosecond);

void CursorTick(benchmark::State& state) {
  Loaded game;
  for (auto _ : state) game.session.Timer1_Timer();
}
BENCHMARK(CursorTick)->Unit(benchmark::kMicrosecond);

// The same tick in the real window: the bar's own rectangle is repainted on the screen at once.
void WindowTick(benchmark::State& state) {
  qt::Form1 form;
  form.Form_Load();
  QCoreApplication::processEvents();
  for (auto _ : state) form.Timer1_Timer();
}
BENCHMARK(WindowTick)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
