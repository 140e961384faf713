// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The program: the options, one window, loaded, then the event loop until the window closes or
// the player quits.
#include <QApplication>
#include <cstdio>

#include "app/command_line.h"
#include "app/desktop_identity.h"
#include "app/desktop_session.h"
#include "app/form1.h"
#include "gfx/window_font.h"

int main(int argc, char* argv[]) {
  if (const auto status = app::readCommandLine(argc, argv)) return *status;
  if (!app::hasDesktopSession(argc, argv)) {
    std::fputs(
        "radamio: ラダミオ needs a desktop session, but neither DISPLAY nor WAYLAND_DISPLAY is "
        "set.\n",
        stderr);
    return 1;
  }
  const auto application = app::startApplication(argc, argv);
  if (!gfx::japaneseFontInstalled()) {
    std::fputs(
        "radamio: no installed font can show Japanese text, so the game's texts will show "
        "as boxes; install the package fonts-ipafont-gothic.\n",
        stderr);
  }
  app::setDesktopIdentity();
  app::Form1 form;
  form.Form_Load();
  return QApplication::exec();
}
