// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Placing the help and hint box.
#include "qt/centred_box.h"

#include <QScreen>
#include <QShowEvent>
#include <algorithm>

namespace qt {

// Qt's own placement aims at a frame position, with the frame's size guessed (10 px a side, 40
// above) from the windows already shown. A box never shown has no frame yet, so Qt puts its
// drawing area where the frame was meant to go, 10 px left of and 40 px above the centre; once
// shown, the box knows its frame and the same placement lands centred. Placing the drawing area
// itself needs no frame at all, and the window manager keeps it where it is asked to be.
void CentredBox::showEvent(QShowEvent* event) {
  QMessageBox::showEvent(event);  // sizes the box to its text
  if (event->spontaneous()) return;
  const QWidget* window = parentWidget()->window();
  const QPoint centred = window->mapToGlobal(
      QPoint(window->width() / 2 - width() / 2, window->height() / 2 - height() / 2));
  const QRect screen = window->screen()->availableGeometry();
  const QPoint topLeft(
      std::clamp(centred.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - width())),
      std::clamp(centred.y(), screen.top(),
                 std::max(screen.top(), screen.bottom() + 1 - height())));
  setGeometry(QRect(topLeft, size()));
}

}  // namespace qt
