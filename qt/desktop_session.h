// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The desktop session the window opens on: whether there is one, and a clear word when the
// one named cannot be opened.
#pragma once

#include <QApplication>
#include <memory>

namespace qt {

// Whether Qt has a platform to open the window on: a display named in the environment, a
// platform chosen by QT_QPA_PLATFORM, or -platform on the command line.
bool hasDesktopSession(int argc, char* argv[]);

// Makes the application object on the display. If Qt cannot open the display it was given, the
// program says so in one line naming that display and exits with status 1, instead of Qt's
// abort with advice to reinstall. `argc` must outlive the application, as Qt requires.
std::unique_ptr<QApplication> startApplication(int& argc, char* argv[]);

}  // namespace qt
