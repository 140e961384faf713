// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Runs the Qt tests inside one application, on the offscreen platform unless told otherwise.
#include <gtest/gtest.h>

#include <QApplication>

#include "support/desktop_font.h"
#include "support/message_boxes.h"

QFont support::desktopBoxFont;

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  support::desktopBoxFont = QApplication::font("QMessageBox");
  ::testing::InitGoogleTest(&argc, argv);
  const support::ForgottenBoxGuard guard;
  return RUN_ALL_TESTS();
}
