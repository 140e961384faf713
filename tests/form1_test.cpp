// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The real window on the offscreen platform: its properties, controls, key preview and help box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

#include "qt/form1.h"
#include "qt/window_font.h"
#include "support/desktop_font.h"
#include "support/message_boxes.h"
#include "support/window_fixture.h"

namespace {

struct Window : support::WindowFixture {
  QRgb pixel(int x, int y) { return form.grab().toImage().pixel(x, y); }
};

// The window is "ラダミオ", black with white text, maximised and running its 500 ms timer; it
// carries the game's icon at the sizes of title bars and task bars.
TEST_F(Window, HasItsTitleColoursAndTimer) {
  EXPECT_EQ(form.windowTitle(), QString::fromUtf8("ラダミオ"));
  EXPECT_EQ(form.palette().color(QPalette::Window), QColor(Qt::black));
  EXPECT_EQ(form.palette().color(QPalette::WindowText), QColor(Qt::white));
  EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
  EXPECT_EQ(form.Timer1->interval(), 500);
  EXPECT_EQ(form.Timer1->timerType(), Qt::PreciseTimer);
  EXPECT_TRUE(form.Timer1->isActive());
  EXPECT_EQ(form.font().family(), qt::windowFamily());
  EXPECT_DOUBLE_EQ(form.font().pointSizeF(), 10.5);
  EXPECT_EQ(form.windowIcon().availableSizes(),
            (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
}

// Text1 is one borderless black line with white text at (21000, 7440) twips, 855 x 450, in the
// window's face at 11.25 points, empty, and it has the focus.
TEST_F(Window, TextBoxHasItsPlaceLookAndFocus) {
  QLineEdit* t = form.Text1;
  EXPECT_EQ(t->geometry(), QRect(qRound(form.toPixels(21000)), qRound(form.toPixels(7440)),
                                 qRound(form.toPixels(855)), qRound(form.toPixels(450))));
  EXPECT_FALSE(t->hasFrame());
  EXPECT_EQ(t->palette().color(QPalette::Base), QColor(Qt::black));
  EXPECT_EQ(t->palette().color(QPalette::Text), QColor(Qt::white));
  EXPECT_DOUBLE_EQ(t->font().pointSizeF(), 11.25);
  EXPECT_EQ(t->font().family(), qt::windowFamily());
  EXPECT_EQ(t->text(), QString());
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  EXPECT_TRUE(t->hasFocus());
}

// The window's face stands as it is where a font of it is installed; elsewhere the first
// installed stand-in takes its place, IPA PGothic first.
TEST_F(Window, FaceResolvesToTheFirstInstalledStandIn) {
  const QStringList installed = QFontDatabase::families();
  if (installed.contains(QString::fromUtf8("ＭＳ Ｐゴシック"))) {
    EXPECT_EQ(qt::windowFamily(), QString::fromUtf8("ＭＳ Ｐゴシック"));
  } else {
    ASSERT_TRUE(installed.contains(QStringLiteral("IPAPGothic"))) << "the tests need IPAPGothic";
    EXPECT_EQ(qt::windowFamily(), QStringLiteral("IPAPGothic"));
  }
  EXPECT_TRUE(qt::japaneseFontInstalled());
}

// The window's face resolves to an installed font that has a glyph for every character of the
// game's messages and help, whatever name that font goes by.
TEST_F(Window, FaceShowsEveryJapaneseText) {
  const QString texts = QString::fromUtf8(
      "置き方の番号は押されましたが 置けません別の番号を選んでください同じ色板は２枚までです"
      "板を取り除いてやり直して下さい完成おめでとう番を取り除きました"
      "6枚の色板を使って枠のなかを埋めて下さい左クリックで板をを置きます右クリック0123456789");
  const QFontMetrics metrics(form.font());
  for (const QChar c : texts) EXPECT_TRUE(metrics.inFont(c)) << QString(c).toStdString();
}

// Key preview: F4 typed into Text1 reaches the window's handler and ends the program; so does
// "q", which never reaches the box.
TEST_F(Window, KeysReachTheWindowBeforeTheTextBox) {
  QTest::keyClick(form.Text1, Qt::Key_F4);
  EXPECT_EQ(ended, 1);
  QTest::keyClicks(form.Text1, "12");
  QTest::keyClick(form.Text1, Qt::Key_Q);
  EXPECT_EQ(ended, 2);
  EXPECT_EQ(form.Text1->text(), QString("12"));
  QTest::keyClick(form.Text1, Qt::Key_F4, Qt::AltModifier);
  EXPECT_EQ(ended, 3);
}

// At creation, before it is maximised, the drawing area itself is centred on the screen.
TEST(WindowAtCreation, DrawingAreaIsCentred) {
  qt::Form1 form;
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_EQ(form.geometry().size(),
            QSize(qRound(form.toPixels(10200)), qRound(form.toPixels(8580))));
  EXPECT_LE((form.geometry().center() - screen.center()).manhattanLength(), 1);
}

// The help box: application-modal, titled "ラダミオ", no icon, one OK button, the three lines on
// three lines, in the desktop's font. F1, "?" and a left press in the corner show the same box.
TEST_F(Window, HelpBoxShowsThreeLinesAndOneButton) {
  const auto shown = support::boxesShownBy([&] {
    QTest::keyClick(form.Text1, Qt::Key_F1);
    QTest::keyClick(form.Text1, '?');
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(5, 5));
  });
  ASSERT_EQ(shown.size(), 3u);
  for (const support::ShownBox& box : shown) {
    EXPECT_EQ(box.title, "ラダミオ");
    EXPECT_EQ(box.text,
              "6枚の色板を使って枠のなかを埋めて下さい\n"
              "同じ色板は2枚まで使えます\n"
              "左クリックで板をを置きます 右クリックで板を取り除きます");
    EXPECT_EQ(box.icon, QMessageBox::NoIcon);
    EXPECT_EQ(box.buttons, QMessageBox::Ok);
    EXPECT_EQ(box.buttonCount, 1);
    EXPECT_EQ(box.modality, Qt::ApplicationModal);
    EXPECT_EQ(box.font, support::desktopBoxFont) << "the help box keeps the desktop's font";
  }
  EXPECT_EQ(form.Text1->text(), QString("?"));  // the typed "?" still went into the box
}

// F2 opens a box titled "ラダミオ" with the hint for the frame as it stands, modal like the
// help. Nothing else changes: not the picture, not Text1, not the stopped timer, and F2 types
// nothing into Text1.
TEST_F(Window, HintBoxShowsWhatStillCompletesTheFrame) {
  QTest::keyClicks(form.Text1, "4");
  QTest::keyClick(form.Text1, Qt::Key_Return);
  QTest::keyClicks(form.Text1, "1");
  form.Timer1->stop();
  QCoreApplication::processEvents();
  const QImage before = form.grab().toImage();
  const auto shown = support::boxesShownBy([&] { QTest::keyClick(form.Text1, Qt::Key_F2); });
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "ラダミオ");
  EXPECT_EQ(shown[0].modality, Qt::ApplicationModal);
  EXPECT_EQ(shown[0].text, "完成につながる番号: 10, 14");
  EXPECT_EQ(form.Text1->text(), QString("1"));
  EXPECT_FALSE(form.Timer1->isActive());
  EXPECT_EQ(form.grab().toImage(), before);
  EXPECT_EQ(ended, 0);
}

// Full-width numbers put boards down, whether typed key by key or committed by an input method.
TEST_F(Window, FullWidthNumbersPutBoardsDown) {
  for (const QChar c : QString::fromUtf8("４")) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(form.Text1, &press);
  }
  EXPECT_EQ(form.Text1->text(), QString::fromUtf8("４"));
  QTest::keyClick(form.Text1, Qt::Key_Return);
  EXPECT_EQ(form.game().state().placed, 1);
  EXPECT_EQ(form.game().state().hn(0), 4);
  QInputMethodEvent commit;
  commit.setCommitString(QString::fromUtf8("１０"));
  QApplication::sendEvent(form.Text1, &commit);
  QTest::keyClick(form.Text1, Qt::Key_Return);
  EXPECT_EQ(form.game().state().placed, 2);
  EXPECT_EQ(form.game().state().hn(1), 10);
  EXPECT_EQ(form.Text1->text(), QString());
}

// The picture lives in the backing image: hiding and showing the window, or shrinking and
// growing it, brings every pixel back without the game drawing again.
TEST_F(Window, ContentSurvivesHidingAndResizing) {
  const QPoint border(qRound(form.toPixels(3700)), qRound(form.toPixels(1000)));
  const QPoint cell(qRound(form.toPixels(2175)),
                    qRound(form.toPixels(2825)));  // pattern 1's anchor
  ASSERT_EQ(pixel(border.x(), border.y()), qRgb(255, 255, 255));
  ASSERT_EQ(pixel(cell.x(), cell.y()), qRgb(0, 0, 128));
  form.hide();
  form.showNormal();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  form.resize(100, 100);
  form.resize(800, 600);
  EXPECT_EQ(pixel(border.x(), border.y()), qRgb(255, 255, 255));
  EXPECT_EQ(pixel(cell.x(), cell.y()), qRgb(0, 0, 128));
}

}  // namespace
