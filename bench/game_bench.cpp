// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Timings of the start-up drawing, a put-down with its take-off, and one cursor tick, on the
// raster surface at 96 dpi. Run by hand: build/bench/radamio_bench.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "fakes/fake_window.h"
#include "fakes/recording_surface.h"
#include "game/game.h"
#include "game/startup.h"
#include "input/hint.h"
#include "qt/form1.h"
#include "qt/raster_surface.h"

namespace {

// The surface of a 1920 x 1080 screen at 96 dpi.
qt::RasterSurface& screenSurface() {
  static qt::RasterSurface surface(QSize(1920, 1080), 96, 1);
  return surface;
}

// A fresh surface each time, as at a real start: its image and its caches start empty.
void StartUpDrawing(benchmark::State& state) {
  for (auto _ : state) {
    qt::RasterSurface surface(QSize(1920, 1080), 96, 1);
    gfx::Drawing drawing(surface);
    feedback::MessageArea messages(drawing);
    game::GameState s;
    game::準備(s, drawing, messages);
    benchmark::DoNotOptimize(surface.drawnImage().constBits());
  }
}
BENCHMARK(StartUpDrawing)->Unit(benchmark::kMillisecond);

void PutDownAndTakeOff(benchmark::State& state) {
  fakes::FakeWindow window;
  game::Game g(screenSurface(), window);
  g.Form_Load();
  for (auto _ : state) {
    g.繰り返し(std::int16_t{3});
    g.繰り返し(std::int16_t{0});
  }
  if (g.state().placed != 0) state.SkipWithError("the board did not come off");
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
  fakes::FakeWindow window;
  game::Game g(screenSurface(), window);
  g.Form_Load();
  for (auto _ : state) g.cursor().Timer1_Timer();
}
BENCHMARK(CursorTick)->Unit(benchmark::kMicrosecond);

// The same tick in the real window: the bar's own rectangle is repainted on the screen at once.
void WindowTick(benchmark::State& state) {
  qt::Form1 form;
  form.Form_Load();
  QCoreApplication::processEvents();
  for (auto _ : state) form.game().cursor().Timer1_Timer();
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
