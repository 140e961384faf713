// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// A soak run: 100,000 random events through the real window on the offscreen platform (keys,
// presses anywhere, ticks, help and hint boxes closed by a timer), printing the resident memory
// after every tenth of them. Run by hand: build/bench/radamio_soak [EVENTS] [SEED] [boxes]; with
// "boxes", every event opens and closes the help or the hint box.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>

#include "qt/form1.h"

namespace {

long residentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

// Closes the message box that is open by the time the event loop next runs.
void closeTheBoxSoon() {
  QTimer::singleShot(0, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      box->button(QMessageBox::Ok)->click();
    }
  });
}

const Qt::Key kKeys[] = {Qt::Key_0,      Qt::Key_1,      Qt::Key_2,     Qt::Key_3,
                         Qt::Key_4,      Qt::Key_5,      Qt::Key_6,     Qt::Key_7,
                         Qt::Key_8,      Qt::Key_9,      Qt::Key_0,     Qt::Key_1,
                         Qt::Key_Return, Qt::Key_Return, Qt::Key_Space, Qt::Key_Backspace,
                         Qt::Key_A,      Qt::Key_Period, Qt::Key_Minus};

void randomEvent(qt::Form1& form, std::mt19937& random, bool boxesOnly) {
  const int kind = boxesOnly ? 95 + std::uniform_int_distribution<int>(0, 4)(random)
                             : std::uniform_int_distribution<int>(0, 99)(random);
  if (kind < 50) {
    const auto key =
        kKeys[std::uniform_int_distribution<std::size_t>(0, std::size(kKeys) - 1)(random)];
    QTest::keyClick(form.Text1, key);
  } else if (kind < 80) {
    const QPoint at(std::uniform_int_distribution<int>(0, form.width() - 1)(random),
                    std::uniform_int_distribution<int>(0, form.height() - 1)(random));
    const bool right = std::uniform_int_distribution<int>(0, 3)(random) == 0;
    if (!right && at.x() < form.toPixels(3000) && at.y() < form.toPixels(500)) closeTheBoxSoon();
    QTest::mouseClick(&form, right ? Qt::RightButton : Qt::LeftButton, {}, at);
  } else if (kind < 95) {
    form.Timer1_Timer();
  } else {
    closeTheBoxSoon();
    QTest::keyClick(form.Text1, kind % 2 ? Qt::Key_F1 : Qt::Key_F2);
  }
}

}  // namespace

// The offscreen platform says it cannot size a message box, once a box.
void quietOffscreenPlatform(QtMsgType type, const QMessageLogContext& context,
                            const QString& text) {
  if (text.contains(QLatin1String("propagateSizeHints"))) return;
  qt_message_output(type, context, text);
}

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(quietOffscreenPlatform);
  QApplication application(argc, argv);
  const long events = argc > 1 ? std::stol(argv[1]) : 100000;
  std::mt19937 random(argc > 2 ? std::stoul(argv[2]) : 20261213);
  const bool boxesOnly = argc > 3 && std::string(argv[3]) == "boxes";
  qt::Form1 form;
  form.setEndProgram([] {});
  form.Form_Load();
  std::printf("%8s %10s\n", "events", "RSS kB");
  std::printf("%8d %10ld\n", 0, residentKilobytes());
  for (long i = 1; i <= events; ++i) {
    randomEvent(form, random, boxesOnly);
    if (i % std::max(events / 10, 1L) == 0) {
      QCoreApplication::processEvents();
      std::printf("%8ld %10ld\n", i, residentKilobytes());
      std::fflush(stdout);
    }
  }
  return 0;
}
