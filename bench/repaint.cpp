// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The cost of repainting the whole window, as when it is un-minimised or uncovered: the window
// made as large as the screen, then repainted and put on the screen 50 times; the median time of
// one repaint in milliseconds. Run by hand on a real X server:
// build/bench/radamio_repaint, with and without QT_XCB_NO_MITSHM=1.
#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "qt/form1.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  qt::Form1 form;
  form.setEndProgram([] {});
  form.Form_Load();
  form.setGeometry(QGuiApplication::primaryScreen()->geometry());
  if (!QTest::qWaitForWindowExposed(&form)) return 1;
  QTest::qWait(200);
  std::vector<double> times;
  for (int i = 0; i < 50; ++i) {
    QElapsedTimer clock;
    clock.start();
    form.repaint();
    QApplication::sync();  // until the X server has the pixels
    times.push_back(clock.nsecsElapsed() / 1e6);
  }
  std::sort(times.begin(), times.end());
  std::printf("%dx%d logical at ratio %.0f, MIT-SHM %s: full repaint median %.2f ms, max %.2f ms\n",
              form.width(), form.height(), form.devicePixelRatioF(),
              qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM") ? "off" : "on", times[times.size() / 2],
              times.back());
  return 0;
}
