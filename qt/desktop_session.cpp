// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Looking for a desktop session, and catching Qt's failure to open it.
#include "qt/desktop_session.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace qt {

namespace {

// The value of an option given as "-name value" or "--name value", or nothing.
const char* optionValue(int argc, char* argv[], const char* name) {
  const std::string single = std::string("-") + name, dashes = "-" + single;
  for (int i = 1; i + 1 < argc; ++i) {
    if (single == argv[i] || dashes == argv[i]) return argv[i + 1];
  }
  return nullptr;
}

struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

QtMessageHandler passOn = nullptr;
std::vector<HeldMessage> held;
QByteArray displayName;

void holdOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin"))) {
    std::fprintf(stderr,
                 "radamio: could not open the display %s: no X server or Wayland compositor "
                 "answers there.\n",
                 displayName.isEmpty() ? "(none named)" : displayName.constData());
    std::fflush(stderr);
    std::_Exit(1);
  }
  if (type == QtFatalMsg) {
    passOn(type, context, text);
    return;
  }
  held.push_back({type, context.category ? QByteArray(context.category) : QByteArray(), text});
}

// Held while the application object is made; Qt's other messages meanwhile are passed on
// when it is let go.
class DisplayGuard {
 public:
  DisplayGuard(int argc, char* argv[]);
  ~DisplayGuard();
  DisplayGuard(const DisplayGuard&) = delete;
  DisplayGuard& operator=(const DisplayGuard&) = delete;
};

DisplayGuard::DisplayGuard(int argc, char* argv[]) {
  const char* given = optionValue(argc, argv, "display");
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (given) {
    displayName = given;
  } else if (platform.startsWith("wayland") || qEnvironmentVariableIsEmpty("DISPLAY")) {
    displayName = qgetenv("WAYLAND_DISPLAY");
  } else {
    displayName = qgetenv("DISPLAY");
  }
  passOn = qInstallMessageHandler(holdOrFail);
}

DisplayGuard::~DisplayGuard() {
  qInstallMessageHandler(passOn);
  for (const HeldMessage& message : held) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    qt_message_output(message.type, context, message.text);
  }
  held.clear();
}

}  // namespace

bool hasDesktopSession(int argc, char* argv[]) {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    if (!qEnvironmentVariableIsEmpty(variable)) return true;
  }
  return optionValue(argc, argv, "platform") != nullptr;
}

std::unique_ptr<QApplication> startApplication(int& argc, char* argv[]) {
  const DisplayGuard guard(argc, argv);
  return std::make_unique<QApplication>(argc, argv);
}

}  // namespace qt
