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
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "fakes/fake_window.h"
#include "game/layout.h"
#include "game/texts.h"
#include "gfx/drawing.h"
#include "input/hint.h"
#include "qt/form1.h"
#include "qt/window_font.h"
#include "support/desktop_font.h"
#include "support/image_difference.h"
#include "support/message_boxes.h"
#include "support/shown_texts.h"
#include "support/surface_image.h"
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

// The window's face resolves to an installed font that has a glyph for every character of every
// text the game shows (its words, the help, the hint, the numbers), whatever name that font goes
// by. The carriage returns that part the help's lines are no characters to draw.
TEST_F(Window, FaceShowsEveryText) {
  const support::Texts shown = support::shownTexts(SOURCE_DIR);
  EXPECT_EQ(shown.problems, std::vector<std::string>());
  for (const std::string_view compiled : {game::kTitle, game::kBlocked1, input::kHintDeadEnd}) {
    EXPECT_NE(std::find(shown.texts.begin(), shown.texts.end(), compiled), shown.texts.end())
        << "the headers were read wrong: " << compiled << " is missing";
  }
  const QFontMetrics metrics(form.font());
  for (const std::string& text : shown.texts) {
    for (const uint c : QString::fromStdString(text).toUcs4()) {
      if (c == '\r') continue;
      EXPECT_TRUE(metrics.inFontUcs4(c)) << "U+" << std::hex << c << " of \"" << text << '"';
    }
  }
}

// Key preview: F4 typed into Text1 reaches the window's handler and ends the program, with Alt
// held too; so does "q", which never reaches the box.
TEST(WindowKeys, ReachTheWindowBeforeTheTextBox) {
  const struct {
    const char* what;
    QString typedFirst;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } quits[] = {{"F4", "", Qt::Key_F4, Qt::NoModifier},
               {"q after 12", "12", Qt::Key_Q, Qt::NoModifier},
               {"Alt+F4", "", Qt::Key_F4, Qt::AltModifier}};
  for (const auto& quit : quits) {
    qt::Form1 form;
    int ended = 0;
    form.setEndProgram([&] { ++ended; });
    form.Form_Load();
    QTest::keyClicks(form.Text1, quit.typedFirst);
    EXPECT_EQ(ended, 0) << quit.what;
    QTest::keyClick(form.Text1, quit.key, quit.modifiers);
    EXPECT_EQ(ended, 1) << quit.what;
    EXPECT_EQ(form.Text1->text(), quit.typedFirst) << quit.what;
    EXPECT_TRUE(form.session().ended()) << quit.what;
  }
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
  EXPECT_EQ(form.session().state().placed, 1);
  EXPECT_EQ(form.session().state().hn(0), 4);
  QInputMethodEvent commit;
  commit.setCommitString(QString::fromUtf8("１０"));
  QApplication::sendEvent(form.Text1, &commit);
  QTest::keyClick(form.Text1, Qt::Key_Return);
  EXPECT_EQ(form.session().state().placed, 2);
  EXPECT_EQ(form.session().state().hn(1), 10);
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

// What the window shows of `region` (logical pixels, each corner on a whole device pixel), and
// what the surface holds there, as one format of image each.
struct Shown {
  QImage window, surface;
};
Shown shownAndHeld(qt::Form1& form, const QRect& region) {
  const double ratio = form.surface().grid().ratio();
  const QRect device(QPoint(qRound(region.x() * ratio), qRound(region.y() * ratio)),
                     QSize(qRound(region.width() * ratio), qRound(region.height() * ratio)));
  return {form.grab(region).toImage().convertToFormat(QImage::Format_RGB32),
          support::surfaceImage(form.surface(), device)};
}

// The logical pixels the surface's image covers whole: the window shows the image there.
QRect imageArea(qt::Form1& form) {
  const double ratio = form.surface().grid().ratio();
  return QRect(0, 0, static_cast<int>(form.surface().width() / ratio),
               static_cast<int>(form.surface().height() / ratio));
}

// Every part of the window that is repainted shows exactly the surface's picture: the pixels
// drawn as they are and black past them, at any scale.
TEST_F(Window, ShowsExactlyWhatTheSurfaceHolds) {
  form.showNormal();
  form.resize(1200, 900);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  const QRect drawn = imageArea(form);
  ASSERT_LT(drawn.width(), form.width()) << "the window reaches past the drawn pixels";
  ASSERT_LT(drawn.height(), form.height());
  const struct {
    const char* what;
    QRect region;
  } regions[] = {
      {"the whole window", form.rect()},
      {"a part across the right edge of the drawn pixels",
       QRect(drawn.width() / 4 * 4 - 200, 200, 400, 200)},
      {"a part across the lower edge", QRect(300, drawn.height() / 4 * 4 - 100, 200, 200)},
      {"one frame cell", QRect(248, 36, 28, 28)}};
  for (const auto& [what, region] : regions) {
    const Shown shown = shownAndHeld(form, region);
    EXPECT_EQ(support::imageDifference(shown.window, shown.surface), "") << what;
  }
}

// On a screen as large as 7680 x 4320, the window made that large shows exactly the surface's
// picture after boxes are drawn and erased anywhere on it, across its far edges too, and black
// from there to the window's far corner, also once it has been minimised and shown again.
TEST_F(Window, RepaintsExactlyWhenAsLargeAsAnEightKScreen) {
  form.showNormal();
  form.resize(7680, 4320);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  ASSERT_EQ(form.size(), QSize(7680, 4320));
  const QRect image = imageArea(form);
  gfx::Drawing d(form.surface());
  const auto box = [&](int left, int top, int right, int bottom, int colour) {
    d.fillBox(gfx::Corner::Absolute, 15.0f * left, 15.0f * top, gfx::Corner::Absolute,
              15.0f * right, 15.0f * bottom, colour);
  };
  box(900, 450, 7679, 4319, 4);  // dark red from inside the image to the window's far corner
  box(950, 470, 970, 490, 0);    // with a hole in it
  box(300, 200, 400, 300, 9);    // a box and its erasing
  box(300, 200, 400, 300, 0);
  d.plotPoint(gfx::Corner::Absolute, 15.0f * 500, 15.0f * 320);
  d.refresh();
  form.showMinimized();
  form.showNormal();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  const struct {
    const char* what;
    QRect region;
  } regions[] = {{"the game's corner and past it", QRect(0, 0, 1200, 800)},
                 {"across the image's far corner", QRect(880, 420, 400, 300)},
                 {"the window's far corner", QRect(6800, 3800, 880, 520)},
                 {"where a box was erased", QRect(250, 150, 200, 200)},
                 {"around a point", QRect(450, 270, 100, 100)}};
  for (const auto& [what, region] : regions) {
    const Shown shown = shownAndHeld(form, region);
    EXPECT_EQ(support::imageDifference(shown.window, shown.surface), "") << what;
  }
  const auto shownAt = [&](int x, int y) {
    return form.grab(QRect(x, y, 1, 1)).toImage().pixel(0, 0);
  };
  EXPECT_EQ(shownAt(image.right(), image.bottom()), qRgb(128, 0, 0));
  EXPECT_EQ(shownAt(image.right() + 1, image.bottom()), qRgb(0, 0, 0));
  EXPECT_EQ(shownAt(7679, 4319), qRgb(0, 0, 0));
  EXPECT_EQ(shownAt(960, 480), qRgb(0, 0, 0));
  EXPECT_EQ(shownAt(350, 250), qRgb(0, 0, 0));
  EXPECT_EQ(shownAt(500, 320), qRgb(255, 255, 255));
}

// The game played from the start on a pixel surface of its own, as a window at `grid` draws it.
struct PlayedFromTheStart {
  explicit PlayedFromTheStart(const gfx::PixelGrid& grid)
      : surface(game::kDrawnRight, game::kDrawnBottom, grid, text) {
    session.Form_Load();
  }

  qt::PaintedText text;
  gfx::PixelSurface surface;
  fakes::FakeWindow window;
  input::Session session{surface, window};
};

// Whether every pixel of the frame's left border, across its middle row, is pure black or white,
// and some white: a border stretched from another scale is not.
bool crispBorder(const QImage& picture, const QPoint& from, const QPoint& to) {
  int white = 0;
  for (int x = from.x(); x <= to.x(); ++x) {
    const QRgb p = picture.pixel(x, from.y());
    if (p != qRgb(0, 0, 0) && p != qRgb(255, 255, 255)) return false;
    white += p == qRgb(255, 255, 255);
  }
  return white > 0;
}

// Moved to a screen of another DPI and scale, the window draws everything again there: its
// pixels are those of the same game played from the start at that scale, and back on its first
// screen, those of the game played there, its frame's border crisp.
TEST(WindowOnAnotherScreen, DrawsEverythingAgainAtItsScale) {
  qt::Form1 form;
  form.setEndProgram([] {});
  form.Form_Load();
  form.Timer1->stop();  // the ticks are the test's alone
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  form.showNormal();
  form.resize(1200, 800);
  const gfx::PixelGrid first = form.surface().grid();
  const gfx::PixelGrid other(first.dpi() * 1.25, first.ratio() == 1.5 ? 2 : 1.5);
  PlayedFromTheStart atFirst(first), atOther(other);
  const auto before = [](auto choose) {
    choose(4);
    choose(5);  // refused
  };
  const auto after = [](auto choose, auto tick) {
    choose(10);
    tick();
  };
  before([&](int n) { form.choosePattern(n); });
  form.setPixelGrid(other);
  for (PlayedFromTheStart* p : {&atFirst, &atOther}) before([&](int n) { p->session.choose(n); });
  EXPECT_EQ(support::imageDifference(support::surfaceImage(form.surface()),
                                     support::surfaceImage(atOther.surface)),
            "")
      << "drawn again at the other scale";
  after([&](int n) { form.choosePattern(n); }, [&] { form.Timer1_Timer(); });
  for (PlayedFromTheStart* p : {&atFirst, &atOther}) {
    after([&](int n) { p->session.choose(n); }, [&] { p->session.Timer1_Timer(); });
  }
  EXPECT_EQ(support::imageDifference(support::surfaceImage(form.surface()),
                                     support::surfaceImage(atOther.surface)),
            "")
      << "played on at the other scale";
  form.followScreen();
  ASSERT_DOUBLE_EQ(form.surface().grid().ratio(), first.ratio());
  EXPECT_EQ(support::imageDifference(support::surfaceImage(form.surface()),
                                     support::surfaceImage(atFirst.surface)),
            "")
      << "drawn again back on the first screen";
  QCoreApplication::processEvents();
  const Shown shown = shownAndHeld(form, QRect(0, 0, 800, 600));
  EXPECT_EQ(support::imageDifference(shown.window, shown.surface), "");
  const QPoint from = support::devicePixel(form.surface(), 3600, 1075),
               to = support::devicePixel(form.surface(), 3740, 1075);
  EXPECT_TRUE(crispBorder(shown.window, from, to));
  EXPECT_EQ(form.Text1->geometry().topLeft(),
            QPoint(qRound(form.toPixels(game::kText1Left)), qRound(form.toPixels(game::kText1Top))))
      << "Text1 stays where the game's layout puts it";
}

}  // namespace
