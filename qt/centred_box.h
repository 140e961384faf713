// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The help and hint box, centred over the window at every opening.
#pragma once

#include <QMessageBox>

namespace qt {

// A message box that, each time it is shown, stands with its drawing area centred over the
// drawing area of its parent's window, kept on that window's screen. The same box opened again
// opens at the same place, whether the window manager has framed it before or not.
class CentredBox final : public QMessageBox {
 public:
  explicit CentredBox(QWidget* parent) : QMessageBox(parent) {}

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace qt
