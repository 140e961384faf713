// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Message boxes in the window tests: read what a box shows, close it, and only then check it.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace support {

// What a message box showed while it was open.
struct ShownBox {
  std::string title;  // as UTF-8, so that a failure prints it readably
  std::string text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  qsizetype buttonCount = 0;
  Qt::WindowModality modality = Qt::NonModal;
  QFont font;
  QRect frame;  // where it stood on the screen, frame included
};

// Every dialog on the screen now, read and then closed: a message box through its OK button
// when it has one, any other way by ending it. A modal box's event loop returns once control
// goes back to it. Nothing here asserts, so a failed check never leaves a box open.
inline std::vector<ShownBox> closeOpenBoxes() {
  std::vector<ShownBox> shown;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<QDialog*>(window);
    if (!dialog || !dialog->isVisible()) continue;
    ShownBox read;
    read.title = dialog->windowTitle().toStdString();
    read.modality = dialog->windowModality();
    read.font = dialog->font();
    read.frame = dialog->frameGeometry();
    auto* box = qobject_cast<QMessageBox*>(dialog);
    if (box) {
      read.text = box->text().toStdString();
      read.icon = box->icon();
      read.buttons = box->standardButtons();
      read.buttonCount = box->buttons().size();
    }
    shown.push_back(read);
    if (QAbstractButton* ok = box ? box->button(QMessageBox::Ok) : nullptr) ok->click();
    if (dialog->isVisible()) dialog->done(QDialog::Rejected);
  }
  return shown;
}

// Runs `open` and closes every box as soon as it is shown; returns what each box showed, in
// the order they opened.
inline std::vector<ShownBox> boxesShownBy(const std::function<void()>& open) {
  std::vector<ShownBox> shown;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    for (ShownBox& box : closeOpenBoxes()) shown.push_back(std::move(box));
  });
  poll.start();
  open();
  poll.stop();
  for (ShownBox& box : closeOpenBoxes()) shown.push_back(std::move(box));
  return shown;
}

// Closes any box a test opened without expecting it, once it has stood open for a second, and
// fails that test, naming the box; further boxes of a test that failed so are closed at once. A
// box nobody closes would otherwise block its test until the test runner gives up. Checked
// whenever an event loop runs, which a modal box's does.
class ForgottenBoxGuard {
 public:
  static constexpr int kPatienceMs = 1000;

  ForgottenBoxGuard() {
    clock_.start();
    check_.setInterval(50);
    QObject::connect(&check_, &QTimer::timeout, [this] { check(); });
    check_.start();
  }

 private:
  void check() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::map<QWidget*, qint64> stillOpen;
    bool overdue = false;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (!qobject_cast<QDialog*>(window) || !window->isVisible()) continue;
      const auto seen = openSince_.find(window);
      const qint64 since = seen == openSince_.end() ? clock_.elapsed() : seen->second;
      stillOpen[window] = since;
      overdue = overdue || (test && test == failedTest_) || clock_.elapsed() - since >= kPatienceMs;
    }
    openSince_ = std::move(stillOpen);
    if (!overdue) return;
    for (const ShownBox& box : closeOpenBoxes()) {
      ADD_FAILURE() << "a box was left open and had to be closed: \"" << box.title
                    << "\": " << box.text;
    }
    openSince_.clear();
    failedTest_ = test;
  }

  QTimer check_;
  QElapsedTimer clock_;
  std::map<QWidget*, qint64> openSince_;
  const ::testing::TestInfo* failedTest_ = nullptr;  // the last test that forgot a box
};

}  // namespace support
