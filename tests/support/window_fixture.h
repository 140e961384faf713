// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The real window, loaded and exposed, with the end of the program counted instead of carried out.
#pragma once

#include <gtest/gtest.h>

#include <QTest>

#include "qt/form1.h"

namespace support {

class WindowFixture : public ::testing::Test {
 public:
  void SetUp() override {
    form.setEndProgram([this] { ++ended; });
    form.Form_Load();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  }

  qt::Form1 form;
  int ended = 0;
};

}  // namespace support
