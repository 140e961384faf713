// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// What a screen reader finds in the window: the text box by its name; the message area's text,
// announced with every message; the frame as a table of its cells; the catalogue as buttons that
// play the game.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "game/words.h"
#include "support/full_game.h"
#include "support/window_fixture.h"

namespace {

// Every interface under `top` with the given role, depth first.
std::vector<QAccessibleInterface*> withRole(QAccessibleInterface* top, QAccessible::Role role) {
  std::vector<QAccessibleInterface*> found;
  if (top->role() == role) found.push_back(top);
  for (int i = 0; i < top->childCount(); ++i) {
    for (QAccessibleInterface* below : withRole(top->child(i), role)) found.push_back(below);
  }
  return found;
}

QString qs(const char* text) { return QString::fromUtf8(text); }

struct Accessibility : support::WindowFixture {
  void SetUp() override {
    support::WindowFixture::SetUp();
    window = QAccessible::queryAccessibleInterface(&form);
    const auto bars = withRole(window, QAccessible::StatusBar);
    ASSERT_EQ(bars.size(), 1u) << "one status bar: the message area";
    messageArea = bars[0];
    const auto notes = withRole(messageArea, QAccessible::Notification);
    ASSERT_EQ(notes.size(), 1u);
    notification = notes[0];
    const auto texts = withRole(notification, QAccessible::StaticText);
    ASSERT_EQ(texts.size(), 1u) << "one label in the notification: the message";
    message = texts[0];
    const auto tables = withRole(window, QAccessible::Table);
    ASSERT_EQ(tables.size(), 1u) << "one table: the frame";
    frame = tables[0]->tableInterface();
    ASSERT_NE(frame, nullptr);
    buttons = withRole(window, QAccessible::PushButton);
    ASSERT_EQ(buttons.size(), 16u) << "a button for each pattern";
  }

  // Types a number and Enter, as the player does.
  void enter(const QString& typed) {
    QTest::keyClicks(form.Text1, typed);
    QTest::keyClick(form.Text1, Qt::Key_Return);
  }

  // Presses pattern n's button through its default action.
  void press(int n) {
    QAccessibleActionInterface* action = buttons[n - 1]->actionInterface();
    ASSERT_NE(action, nullptr);
    ASSERT_FALSE(action->actionNames().isEmpty());
    action->doAction(action->actionNames().first());
  }

  // The frame's cells, row by row, as the table gives them.
  std::vector<std::vector<std::string>> cells() const {
    std::vector<std::vector<std::string>> rows(static_cast<std::size_t>(frame->rowCount()));
    for (int row = 0; row < frame->rowCount(); ++row) {
      for (int col = 0; col < frame->columnCount(); ++col) {
        rows[row].push_back(frame->cellAt(row, col)->text(QAccessible::Name).toStdString());
      }
    }
    return rows;
  }

  QRect onScreen(double left, double top, double right, double bottom) const {
    const QPoint topLeft(qRound(form.toPixels(left)), qRound(form.toPixels(top)));
    const QPoint bottomRight(qRound(form.toPixels(right)), qRound(form.toPixels(bottom)));
    return QRect(topLeft, bottomRight - QPoint(1, 1)).translated(form.mapToGlobal(QPoint()));
  }

  QAccessibleInterface* window = nullptr;
  QAccessibleInterface* messageArea = nullptr;
  QAccessibleInterface* notification = nullptr;
  QAccessibleInterface* message = nullptr;
  QAccessibleTableInterface* frame = nullptr;
  std::vector<QAccessibleInterface*> buttons;
};

// The text box is called "番号", and the message area lies over the area the messages are drawn in.
TEST_F(Accessibility, TextBoxHasANameAndTheMessageAreaItsPlace) {
  const auto boxes = withRole(window, QAccessible::EditableText);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->text(QAccessible::Name), qs("番号"));
  EXPECT_EQ(messageArea->rect(), onScreen(7000, 500, 15000, 2000));
  EXPECT_EQ(message->rect(), messageArea->rect());
}

// Through a short game the message label's name is the message on the screen, both lines: the
// refusals, the take-off and the congratulation among them. (That each message reaches a screen
// reader as an announcement is for the end-to-end tests: the offscreen platform has no
// accessibility to switch on.)
TEST_F(Accessibility, MessageTextFollowsTheGame) {
  EXPECT_EQ(message->text(QAccessible::Name), qs("置き方の番号は"));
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
    enter(qs(step.typed));
    EXPECT_EQ(message->text(QAccessible::Name), qs(step.shown)) << step.typed;
  }
}

// The frame is a table of 3 rows by 8 columns whose cells lie on the frame's cells and read what
// lies there; the one under the blinking bar says so.
TEST_F(Accessibility, FrameIsATableOfItsCells) {
  EXPECT_EQ(withRole(window, QAccessible::Table)[0]->text(QAccessible::Name), qs("枠"));
  ASSERT_EQ(frame->rowCount(), 3);
  ASSERT_EQ(frame->columnCount(), 8);
  EXPECT_EQ(frame->rowDescription(2), qs("3行目"));
  EXPECT_EQ(frame->columnDescription(7), qs("8列目"));
  QAccessibleInterface* last = frame->cellAt(2, 7);
  EXPECT_EQ(last->rect(), onScreen(6200, 1250, 6550, 1600));
  EXPECT_EQ(last->tableCellInterface()->rowIndex(), 2);
  EXPECT_EQ(last->tableCellInterface()->columnIndex(), 7);
  EXPECT_EQ(window->childAt(last->rect().center().x(), last->rect().center().y())
                ->childAt(last->rect().center().x(), last->rect().center().y()),
            last);

  for (const char* typed : {"4", "10", "14"}) enter(qs(typed));
  const std::vector<std::vector<std::string>> afterThree{
      {"4番 紺", "4番 紺", "4番 紺", "14番 青緑", "14番 青緑", "空き", "空き", "空き"},
      {"4番 紺", "10番 緑", "14番 青緑", "14番 青緑", "空き", "空き", "空き", "空き"},
      {"10番 緑", "10番 緑", "10番 緑", "空き、カーソル", "空き", "空き", "空き", "空き"},
  };
  EXPECT_EQ(cells(), afterThree);
}

// Each pattern's button is named by its number, described by colour and shape, and stands on
// the pattern's anchor cell; pressing it does what a left press on the pattern does: the
// number shows in Text1 while the game handles it, then Text1 is empty and keeps the focus.
TEST_F(Accessibility, PatternButtonsPlayAWholeGame) {
  for (int n = 1; n <= 16; ++n) {
    EXPECT_EQ(buttons[n - 1]->text(QAccessible::Name), QString::number(n) + qs("番"));
    EXPECT_EQ(buttons[n - 1]->text(QAccessible::Description).toStdString(),
              game::patternWords(form.session().state(), n));
  }
  EXPECT_EQ(buttons[0]->rect(), onScreen(2000, 2650, 2350, 3000));
  EXPECT_EQ(buttons[15]->rect(), onScreen(8300, 6850, 8650, 7200));

  QSignalSpy shownInText1(form.Text1, &QLineEdit::textChanged);
  for (int n : support::kFullGame) press(n);
  QStringList expected;
  for (int n : support::kFullGame) expected << QString::number(n) << QString();
  QStringList seen;
  for (const QList<QVariant>& change : shownInText1) seen << change.at(0).toString();
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(form.session().state().placed, 6);
  EXPECT_EQ(message->text(QAccessible::Name), qs("完成おめでとう"));
  EXPECT_FALSE(form.Timer1->isActive());
  EXPECT_EQ(frame->cellAt(1, 5)->text(QAccessible::Name), qs("16番 赤紫"))
      << "with the bar stopped, no cell has the cursor";
  EXPECT_TRUE(form.Text1->hasFocus());
}

// While the help box is open, pressing a pattern's button does nothing, as a left press on the
// pattern would not reach the window either.
TEST_F(Accessibility, PatternButtonsWaitForTheHelpBox) {
  bool pressed = false;
  QTimer::singleShot(50, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box || !box->isVisible()) continue;
      press(4);
      pressed = true;
      box->button(QMessageBox::Ok)->click();
    }
  });
  QTest::keyClick(form.Text1, Qt::Key_F1);
  ASSERT_TRUE(pressed);
  EXPECT_EQ(form.session().state().placed, 0);
  EXPECT_EQ(message->text(QAccessible::Name), qs("置き方の番号は"));
  EXPECT_EQ(form.Text1->text(), QString());
  press(4);
  EXPECT_EQ(form.session().state().placed, 1);
}

// The frame and the catalogue are no widgets: the window's only widgets are Text1 and the
// message area's stand-in, and no part of the frame or the catalogue can take the focus.
TEST_F(Accessibility, FrameAndCatalogueAreNoWidgets) {
  const QList<QWidget*> widgets = form.findChildren<QWidget*>();
  ASSERT_EQ(widgets.size(), 2);
  EXPECT_TRUE(widgets.contains(form.Text1));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(widgets.at(widgets.at(0) == form.Text1 ? 1 : 0)),
            messageArea);
  std::vector<QAccessibleInterface*> parts = buttons;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 8; ++col) parts.push_back(frame->cellAt(row, col));
  for (QAccessibleInterface* part : parts) {
    EXPECT_FALSE(part->state().focusable) << part->text(QAccessible::Name).toStdString();
    EXPECT_EQ(part->object(), nullptr);
  }
  press(7);
  EXPECT_TRUE(form.Text1->hasFocus());
}

}  // namespace
