// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The desktop id and the icon, from the values the build gives.
#include "app/desktop_identity.h"

#include <QGuiApplication>

namespace app {

void setDesktopIdentity() {
  const QString id = QStringLiteral(RADAMIO_APP_ID);
  QGuiApplication::setDesktopFileName(id);
  // X11 takes the class of WM_CLASS from the application name.
  QCoreApplication::setApplicationName(id);
}

QIcon gameIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64}) {
    icon.addFile(QStringLiteral(":/icon/%1x%1/" RADAMIO_APP_ID ".png").arg(size),
                 QSize(size, size));
  }
  return icon;
}

}  // namespace app
