// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The desktop id, the window class and the icon, from the values the build gives.
#include "qt/desktop_identity.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

#include "window_icon.inc"

namespace qt {

void setDesktopIdentity() {
  QGuiApplication::setDesktopFileName(QStringLiteral(RADAMIO_APP_ID));
  // Qt's X11 plugin takes the class of WM_CLASS from the application name when it makes the
  // first window.
  QCoreApplication::setApplicationName(QStringLiteral(RADAMIO_WINDOW_CLASS));
}

QIcon gameIcon() {
  QIcon icon;
  for (const auto& [size, pixels] : kIcons) {
    const QImage image(reinterpret_cast<const uchar*>(pixels), size, size, QImage::Format_ARGB32);
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace qt
