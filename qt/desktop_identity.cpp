// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The desktop id and the icon, from the values the build gives.
#include "qt/desktop_identity.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

#include "window_icon.inc"

namespace qt {

void setDesktopIdentity() {
  const QString id = QStringLiteral(RADAMIO_APP_ID);
  QGuiApplication::setDesktopFileName(id);
  // X11 takes the class of WM_CLASS from the application name.
  QCoreApplication::setApplicationName(id);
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
