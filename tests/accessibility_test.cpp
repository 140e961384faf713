// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// What a screen reader finds in the window: the text box by its name, and the message area's
// text, kept up to date and announced with every message.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>

#include "support/full_game.h"
#include "support/window_fixture.h"

namespace {

// The window's accessible children with the given role.
std::vector<QAccessibleInterface*> childrenWithRole(QWidget& window, QAccessible::Role role) {
  std::vector<QAccessibleInterface*> found;
  QAccessibleInterface* top = QAccessible::queryAccessibleInterface(&window);
  for (int i = 0; i < top->childCount(); ++i) {
    if (top->child(i)->role() == role) found.push_back(top->child(i));
  }
  return found;
}

struct Accessibility : support::WindowFixture {
  void SetUp() override {
    support::WindowFixture::SetUp();
    const auto texts = childrenWithRole(form, QAccessible::StaticText);
    ASSERT_EQ(texts.size(), 1u) << "one static text: the message area";
    message = texts[0];
  }

  // Types a number and Enter, as the player does.
  void enter(const QString& typed) {
    QTest::keyClicks(form.Text1, typed);
    QTest::keyClick(form.Text1, Qt::Key_Return);
  }

  QAccessibleInterface* message = nullptr;
};

// The text box is called "番号", and the message area lies over the area the messages are drawn in.
TEST_F(Accessibility, TextBoxHasANameAndTheMessageAreaItsPlace) {
  const auto boxes = childrenWithRole(form, QAccessible::EditableText);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->text(QAccessible::Name), QString::fromUtf8("番号"));
  const QRect area = message->rect();
  const QPoint origin = form.mapToGlobal(QPoint(0, 0));
  EXPECT_EQ(area.topLeft() - origin,
            QPoint(qRound(form.toPixels(7000)), qRound(form.toPixels(500))));
  EXPECT_EQ(area.width(), qRound(form.toPixels(8000)));
}

// Through a short game the message area's name is the message on the screen, both lines: the
// refusals, the take-off and the congratulation among them. (Whether the change reaches a
// screen reader as an event is for the end-to-end test: the offscreen platform has no
// accessibility bridge that would carry it.)
TEST_F(Accessibility, MessageTextFollowsTheGame) {
  EXPECT_EQ(message->text(QAccessible::Name), QString::fromUtf8("置き方の番号は"));
  struct Step {
    const char* typed;
    const char* shown;
  };
  const Step steps[] = {
      {"4", " 4番号が押されました"},
      {"5", " 5番号が押されましたが 置けません\n別の番号を選んでください"},
      {"5", " 5番号が押されましたが 置けません\n別の番号を選んでください"},
      {"", " 4番を取り除きました"},
      {"4", " 4番号が押されました"},
      {"10", "10番号が押されました"},
      {"14", "14番号が押されました"},
      {"10", "10番号が押されました"},
      {"6", " 6番号が押されました"},
      {"16", "完成おめでとう"},
      {"3", "板を取り除いて\nやり直して下さい"},
  };
  for (const Step& step : steps) {
    enter(QString::fromUtf8(step.typed));
    EXPECT_EQ(message->text(QAccessible::Name), QString::fromUtf8(step.shown)) << step.typed;
  }
}

}  // namespace
