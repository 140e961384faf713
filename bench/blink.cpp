// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The cursor's blink, measured: the real window on the offscreen platform, a timestamp taken
// each time a tick has changed the bar, and the 20 intervals between 21 ticks in milliseconds.
// Run by hand: build/bench/radamio_blink [INTERVALS].
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "qt/form1.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const int intervals = argc > 1 ? std::stoi(argv[1]) : 20;
  qt::Form1 form;
  form.setEndProgram([] {});
  QElapsedTimer clock;
  std::vector<double> ticks;
  // Connected after the window's own handler, so each stamp follows a change of the bar.
  QObject::connect(form.Timer1, &QTimer::timeout, [&] {
    ticks.push_back(clock.nsecsElapsed() / 1e6);
    if (static_cast<int>(ticks.size()) > intervals) QCoreApplication::quit();
  });
  clock.start();
  form.Form_Load();
  QApplication::exec();
  std::vector<double> gaps;
  for (std::size_t i = 1; i < ticks.size(); ++i) gaps.push_back(ticks[i] - ticks[i - 1]);
  std::printf("first tick after %.3f ms\n", ticks.front());
  for (double gap : gaps) std::printf("%.3f\n", gap);
  std::sort(gaps.begin(), gaps.end());
  std::printf("intervals: %zu, min %.3f ms, median %.3f ms, max %.3f ms\n", gaps.size(),
              gaps.front(), gaps[gaps.size() / 2], gaps.back());
  return 0;
}
