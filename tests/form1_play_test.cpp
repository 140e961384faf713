// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Whole games through the real window with simulated mouse and keys, the frame's pixels checked
// against the boards after every move.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPaintEvent>
#include <QTest>

#include <functional>
#include <ostream>
#include "qt/form1.h"

#include "support/case_name.h"
#include "support/frame_pixels.h"
#include "support/full_game.h"
#include "support/ticks.h"
#include "support/window_fixture.h"

namespace {

const std::vector<int>& kSolution = support::kFullGame;

struct Play : support::WindowFixture {
  // What the window shows, not only what was drawn.
  std::string frameMismatch() {
    return support::frameMismatch(form.grab().toImage(), form.surface(), form.session().state());
  }

  // The middle of pattern n's anchor cell in the catalogue, in window pixels.
  QPoint patternPoint(int n) {
    const int r = (n - 1) / 4, c = (n - 1) % 4;
    return {qRound(form.toPixels(2000 + 2100 * c + 175)),
            qRound(form.toPixels(3000 + 1400 * r - 175))};
  }
};

// How the player puts pattern n down and takes the last board off.
struct Way {
  const char* rule;
  std::function<void(Play&, int)> put;
  std::function<void(Play&)> takeOff;
};

void PrintTo(const Way& w, std::ostream* os) { *os << w.rule; }

struct WholeGame : Play, ::testing::WithParamInterface<Way> {};

// Six patterns fill the frame in the right shades, the timer stops at completion, and six
// take-offs clear it again with the timer running; Text1 is empty after every move.
TEST_P(WholeGame, FillsTheFrameAndClearsItAgain) {
  for (int n : kSolution) {
    GetParam().put(*this, n);
    EXPECT_EQ(form.Text1->text(), QString());
    ASSERT_EQ(frameMismatch(), "") << "after pattern " << n;
  }
  EXPECT_EQ(form.session().state().placed, 6);
  EXPECT_FALSE(form.Timer1->isActive());
  for (int left = 5; left >= 0; --left) {
    GetParam().takeOff(*this);
    EXPECT_EQ(form.Text1->text(), QString());
    EXPECT_EQ(form.session().state().placed, left);
    ASSERT_EQ(frameMismatch(), "") << "with " << left << " boards left";
    EXPECT_TRUE(form.Timer1->isActive());
  }
  EXPECT_EQ(ended, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, WholeGame,
    ::testing::Values(Way{"by left presses on the catalogue and right presses",
                          [](Play& p, int n) {
                            QTest::mouseClick(&p.form, Qt::LeftButton, {}, p.patternPoint(n));
                          },
                          [](Play& p) {
                            QTest::mouseClick(&p.form, Qt::RightButton, {}, QPoint(300, 300));
                          }},
                      Way{"by typed numbers and Enter and Enter on an empty box",
                          [](Play& p, int n) {
                            QTest::keyClicks(p.form.Text1, QString::number(n));
                            QTest::keyClick(p.form.Text1, Qt::Key_Return);
                          },
                          [](Play& p) { QTest::keyClick(p.form.Text1, Qt::Key_Return); }}),
    support::NameByRule());

// A take-off erases the cursor bar where it stood: after a white tick on the first free cell
// and a take-off, no white pixel is left anywhere inside the frame.
TEST_F(Play, TakeOffLeavesNoBarBehind) {
  QTest::mouseClick(&form, Qt::LeftButton, {}, patternPoint(4));  // the cursor moves to (1, 3)
  form.Timer1_Timer();
  const QPoint bar(qRound(form.toPixels(3900)), qRound(form.toPixels(1273)));
  ASSERT_EQ(form.grab().toImage().pixel(bar), qRgb(255, 255, 255));
  QTest::mouseClick(&form, Qt::RightButton, {}, QPoint(300, 300));
  const QImage image = form.grab().toImage();
  const QRect field(QPoint(qRound(form.toPixels(3750)) + 1, qRound(form.toPixels(550)) + 1),
                    QPoint(qRound(form.toPixels(6550)) - 1, qRound(form.toPixels(1600)) - 1));
  int white = 0;
  for (int y = field.top(); y <= field.bottom(); ++y)
    for (int x = field.left(); x <= field.right(); ++x)
      white += image.pixel(x, y) == qRgb(255, 255, 255);
  EXPECT_EQ(white, 0);
}

// Records every widget a mouse press is delivered to, in order.
struct PressSpy : QObject {
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
      receivers.push_back(static_cast<QWidget*>(watched));
    }
    return false;
  }
  std::vector<QWidget*> receivers;
};

// The message area is part of the window for the mouse, whatever stands over it for screen
// readers: a right press there takes the last board off and a left press does nothing. The
// presses go in through the window system's side, so Qt picks the widget under the point, and
// the window must be the first to get them: a widget over the area that got them first could
// keep them.
TEST_F(Play, PressesOverTheMessageAreaReachTheWindow) {
  QTest::mouseClick(&form, Qt::LeftButton, {}, patternPoint(4));
  QTest::mouseClick(&form, Qt::LeftButton, {}, patternPoint(10));
  ASSERT_EQ(form.session().state().placed, 2);
  const QPoint area(qRound(form.toPixels(11000)), qRound(form.toPixels(1250)));
  PressSpy spy;
  QCoreApplication::instance()->installEventFilter(&spy);
  QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, area);
  EXPECT_EQ(form.session().state().placed, 2) << "a left press over the message area did something";
  EXPECT_EQ(form.session().message(), "10番号が押されました");
  QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, area);
  QCoreApplication::instance()->removeEventFilter(&spy);
  EXPECT_EQ(form.session().state().placed, 1)
      << "a right press over the message area took nothing off";
  EXPECT_EQ(form.session().message(), "10番を取り除きました");
  std::vector<std::string> receivers;
  for (QWidget* w : spy.receivers) {
    const QRect r = w->geometry();
    receivers.push_back(w == &form ? "the window"
                                   : QString("a widget at %1,%2 %3x%4 in it")
                                         .arg(r.x())
                                         .arg(r.y())
                                         .arg(r.width())
                                         .arg(r.height())
                                         .toStdString());
  }
  EXPECT_EQ(receivers, (std::vector<std::string>{"the window", "the window"}));
}

// The cursor bar blinks on the first free cell at each tick of Timer1: white, then black.
TEST_F(Play, CursorBarBlinksOnTheFirstFreeCell) {
  form.Timer1->stop();
  const QPoint bar(qRound(form.toPixels(3900)), qRound(form.toPixels(573)));
  EXPECT_EQ(form.grab().toImage().pixel(bar), qRgb(0, 0, 0));  // nothing before the first tick
  ASSERT_NO_FATAL_FAILURE(support::tickOnce(form));
  EXPECT_EQ(form.grab().toImage().pixel(bar), qRgb(255, 255, 255));
  ASSERT_NO_FATAL_FAILURE(support::tickOnce(form));
  EXPECT_EQ(form.grab().toImage().pixel(bar), qRgb(0, 0, 0));
}

// Text1's caret blinks with the cursor bar, not on a timer of its own: each tick hides or
// shows it in turn, a key shows it at once, and the completed frame, with no more ticks,
// leaves it shown.
TEST_F(Play, CaretBlinksWithTheTicks) {
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  // In the empty box the caret is all there is to see.
  const auto caretDrawn = [&] {
    EXPECT_EQ(form.Text1->text(), QString());
    const QImage image = form.Text1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) != qRgb(0, 0, 0)) return true;
    return false;
  };
  const auto tick = [&] { ASSERT_NO_FATAL_FAILURE(support::tickOnce(form)); };
  EXPECT_EQ(QApplication::cursorFlashTime(), 0);
  EXPECT_TRUE(caretDrawn());
  tick();
  EXPECT_FALSE(caretDrawn());
  tick();
  EXPECT_TRUE(caretDrawn());
  tick();
  QTest::keyClick(form.Text1, Qt::Key_Backspace);
  EXPECT_TRUE(caretDrawn());
  tick();
  for (int n : kSolution) {
    tick();
    QTest::mouseClick(&form, Qt::LeftButton, {}, patternPoint(n));
  }
  ASSERT_FALSE(form.Timer1->isActive());
  EXPECT_TRUE(caretDrawn());
}

// Records the rectangles the window repaints.
struct PaintSpy : QObject {
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) rects.push_back(static_cast<QPaintEvent*>(event)->rect());
    return false;
  }
  std::vector<QRect> rects;
};

// A tick puts the bar on the screen at once, and only the bar's own rectangle: an idle game
// repaints a few hundred pixels a second, not the window.
TEST_F(Play, TickRepaintsOnlyTheBarAtOnce) {
  QCoreApplication::processEvents();  // let start-up's own repaint happen first
  PaintSpy spy;
  form.installEventFilter(&spy);
  form.Timer1_Timer();
  form.removeEventFilter(&spy);
  ASSERT_EQ(spy.rects.size(), 1u);
  const QRect bar = spy.rects[0];
  EXPECT_TRUE(bar.contains(qRound(form.toPixels(3900)), qRound(form.toPixels(573))));
  EXPECT_LE(bar.width(), qRound(form.toPixels(322)) + 2);
  EXPECT_LE(bar.height(), qRound(form.toPixels(28)) + 2);
}

}  // namespace
