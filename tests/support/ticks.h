// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Timer1's real ticks in the window tests, without waiting half a second for each.
#pragma once

#include <gtest/gtest.h>

#include <QTest>

#include "qt/form1.h"

namespace support {

// Runs Timer1 until it has ticked once, and leaves it stopped. Stopped from a handler connected
// after the window's own, so that the tick has been handled and no second one follows.
inline void tickOnce(qt::Form1& form) {
  int ticks = 0;
  const QMetaObject::Connection stop = QObject::connect(form.Timer1, &QTimer::timeout, [&] {
    ++ticks;
    form.Timer1->stop();
  });
  form.Timer1->start(1);
  const bool ticked = QTest::qWaitFor([&] { return ticks > 0; });
  QObject::disconnect(stop);
  form.Timer1->stop();
  ASSERT_TRUE(ticked) << "Timer1 did not tick";
  ASSERT_EQ(ticks, 1);
}

}  // namespace support
