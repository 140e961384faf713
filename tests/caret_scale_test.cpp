// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Text1's caret at one scale factor, given on the command line: each tick shows or hides it,
// and hidden, not one pixel of it is drawn. Its own process, for Qt reads the scale factor once,
// as the application is made.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <cstdio>
#include <cstdlib>

#include "qt/form1.h"
#include "support/ticks.h"

namespace {

struct Caret : ::testing::Test {
  void SetUp() override {
    form.setEndProgram([] {});
    form.Form_Load();
    form.Timer1->stop();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ASSERT_TRUE(form.Text1->hasFocus());
  }

  void tick() { ASSERT_NO_FATAL_FAILURE(support::tickOnce(form)); }

  // Text1 as it is drawn, in device pixels.
  QImage text1() { return form.Text1->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  qt::Form1 form;
};

// The columns of an image that hold anything but black.
std::vector<int> inkedColumns(const QImage& image) {
  std::vector<int> columns;
  for (int x = 0; x < image.width(); ++x) {
    for (int y = 0; y < image.height(); ++y) {
      if (image.pixel(x, y) != qRgb(0, 0, 0)) {
        columns.push_back(x);
        break;
      }
    }
  }
  return columns;
}

// In the empty box the caret is all there is: the first tick hides it, leaving the box black,
// and the second brings back a thin upright line.
TEST_F(Caret, EmptyBoxShowsNothingInTheHiddenPhase) {
  const std::vector<int> shown = inkedColumns(text1());
  ASSERT_FALSE(shown.empty()) << "no caret before the first tick";
  EXPECT_LE(shown.back() - shown.front(), 1) << "the caret is one or two device pixels wide";
  tick();
  EXPECT_EQ(inkedColumns(text1()), std::vector<int>()) << "the hidden caret still shows";
  tick();
  EXPECT_EQ(inkedColumns(text1()), shown);
}

// With digits in the box, the hidden phase looks exactly like the box without the focus, where
// no caret is drawn, and the shown phase differs from it in the caret's column alone.
TEST_F(Caret, HiddenPhaseLooksLikeTheBoxWithoutFocus) {
  QTest::keyClicks(form.Text1, "12");
  form.setFocus();
  const QImage unfocused = text1();
  form.Text1->setFocus();
  tick();
  EXPECT_TRUE(text1() == unfocused) << "the hidden caret still shows";
  tick();
  const QImage shown = text1();
  ASSERT_EQ(shown.size(), unfocused.size());
  std::vector<int> changed;
  for (int x = 0; x < shown.width(); ++x) {
    for (int y = 0; y < shown.height(); ++y) {
      if (shown.pixel(x, y) != unfocused.pixel(x, y)) {
        changed.push_back(x);
        break;
      }
    }
  }
  ASSERT_FALSE(changed.empty()) << "no caret in the shown phase";
  EXPECT_LE(changed.back() - changed.front(), 1) << "the caret is one or two device pixels wide";
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc != 2) {
    std::fputs("usage: caret_scale_test SCALE_FACTOR\n", stderr);
    return 2;
  }
  qputenv("QT_SCALE_FACTOR", argv[1]);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
