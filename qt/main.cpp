// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The program: the options, one window, loaded, then the event loop until the window closes or
// the player quits.
#include <QApplication>
#include <cstdio>
#include <string>

#include "game/texts.h"
#include "qt/command_line.h"
#include "qt/desktop_identity.h"
#include "qt/desktop_session.h"
#include "qt/form1.h"
#include "qt/window_font.h"

int main(int argc, char* argv[]) {
  if (const auto status = qt::readCommandLine(argc, argv)) return *status;
  if (!qt::hasDesktopSession(argc, argv)) {
    const std::string line = "radamio: " + std::string(game::kTitle) +
                             " needs a desktop session, but neither DISPLAY nor WAYLAND_DISPLAY "
                             "is set.\n";
    std::fputs(line.c_str(), stderr);
    return 1;
  }
  const auto application = qt::startApplication(argc, argv);
  if (!qt::japaneseFontInstalled()) {
    std::fputs(
        "radamio: no installed font can show Japanese text, so the game's texts will show "
        "as boxes; install the package fonts-ipafont-gothic.\n",
        stderr);
  }
  qt::setDesktopIdentity();
  qt::Form1 form;
  form.Form_Load();
  return QApplication::exec();
}
