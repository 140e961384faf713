// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// On a desktop with Latin fonts only: the game says in one line which package provides a
// Japanese font, and still starts and plays.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "qt/form1.h"
#include "qt/window_font.h"
#include "support/shown_texts.h"

namespace {

QTemporaryDir* fontDir = nullptr;

// A font configuration that knows DejaVu alone, written before Qt reads any.
void useLatinFontsOnly() {
  fontDir = new QTemporaryDir();
  const QString config = fontDir->filePath(QStringLiteral("fonts.conf"));
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly)) std::abort();
  file.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                            "<fontconfig>\n  <dir>/usr/share/fonts/truetype/dejavu</dir>\n"
                            "  <cachedir>%1</cachedir>\n</fontconfig>\n")
                 .arg(fontDir->filePath(QStringLiteral("cache")))
                 .toUtf8());
  file.close();
  qputenv("FONTCONFIG_FILE", QFile::encodeName(config));
}

// The desktop made here has no font for the game's Japanese: every text of the game that is not
// plain ASCII has a character the window's font cannot show, so the warning below is due.
TEST(NoJapaneseFont, TheWindowFontCannotShowTheGamesTexts) {
  const support::Texts shown = support::shownTexts(SOURCE_DIR);
  ASSERT_EQ(shown.problems, std::vector<std::string>());
  const QFontMetrics metrics(qt::windowFont(12));
  int japanese = 0;
  for (const std::string& text : shown.texts) {
    const QList<uint> characters = QString::fromStdString(text).toUcs4();
    if (std::all_of(characters.begin(), characters.end(), [](uint c) { return c < 0x80; }))
      continue;
    ++japanese;
    EXPECT_FALSE(std::all_of(characters.begin(), characters.end(), [&](uint c) {
      return c == '\r' || metrics.inFontUcs4(c);
    })) << text;
  }
  EXPECT_GT(japanese, 0);
}

// The program as a user starts it, on the offscreen platform: the game's own judgement agrees
// that no Japanese font is installed; its first line on standard error; whether it was still
// running once it had said it.
TEST(NoJapaneseFont, TheGameSaysWhichPackageToInstallAndStarts) {
  ASSERT_FALSE(qt::japaneseFontInstalled()) << "the font configuration still has Japanese";
  QProcess game;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), fontDir->path());
  game.setProcessEnvironment(environment);
  game.start(QStringLiteral(RADAMIO_BINARY), {});
  ASSERT_TRUE(game.waitForStarted());
  QByteArray said;
  for (int i = 0; i < 100 && !said.contains('\n'); ++i) {
    game.waitForReadyRead(100);
    said += game.readAllStandardError();
  }
  EXPECT_EQ(game.state(), QProcess::Running) << "the game did not go on after the warning";
  game.kill();
  game.waitForFinished();
  const QList<QByteArray> lines = said.trimmed().split('\n');
  ASSERT_EQ(lines.size(), 1) << said.toStdString();
  EXPECT_TRUE(lines[0].startsWith("radamio: no installed font can show Japanese text"));
  EXPECT_TRUE(lines[0].contains("fonts-ipafont-gothic")) << lines[0].toStdString();
}

// Without a Japanese font the window still plays: a typed 3 and Enter put pattern 3 down, and
// its first cell turns dark blue.
TEST(NoJapaneseFont, TheGameStillPlays) {
  qt::Form1 form;
  form.setEndProgram([] {});
  form.Form_Load();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QTest::keyClick(form.Text1, Qt::Key_3);
  QTest::keyClick(form.Text1, Qt::Key_Return);
  EXPECT_EQ(form.session().state().placed, 1);
  const QPoint cell(qRound(form.toPixels(3925)), qRound(form.toPixels(725)));
  EXPECT_EQ(form.grab().toImage().pixel(cell), qRgb(0, 0, 128));
}

}  // namespace

int main(int argc, char** argv) {
  useLatinFontsOnly();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  const int status = RUN_ALL_TESTS();
  delete fontDir;
  return status;
}
