// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The message label and its accessible interfaces.
#include "qt/message_label.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "qt/accessible_part.h"

namespace qt {

namespace {

// The message itself: a label over the message area whose name is what the area shows.
class MessageText final : public AccessiblePart {
 public:
  MessageText(QAccessibleInterface* parent, const MessageLabel& label)
      : AccessiblePart(parent, QAccessible::StaticText), label_(label) {}

  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? label_.text() : QString();
  }
  QRect rect() const override { return parent()->rect(); }

 private:
  const MessageLabel& label_;
};

// Shown anew with every message. A screen reader speaks a notification that appears wherever
// the focus is; inside a status bar it speaks the labels in it and no word of its own.
class MessageNotification final : public AccessiblePart {
 public:
  MessageNotification(QAccessibleInterface* parent, const MessageLabel& label)
      : AccessiblePart(parent, QAccessible::Notification),
        message_(children_.add(new MessageText(this, label))) {}

  QString text(QAccessible::Text) const override { return {}; }
  QRect rect() const override { return parent()->rect(); }
  MessageText* message() const { return message_; }

 private:
  MessageText* const message_;
};

// The message area: a status bar with the notification in it.
class MessageStatusBar final : public QAccessibleWidget {
 public:
  explicit MessageStatusBar(MessageLabel* label)
      : QAccessibleWidget(label, QAccessible::StatusBar),
        notification_(parts_.add(new MessageNotification(this, *label))) {}

  int childCount() const override { return parts_.size(); }
  QAccessibleInterface* child(int index) const override { return parts_.at(index); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return parts_.indexOf(child);
  }
  QAccessibleInterface* childAt(int x, int y) const override { return parts_.at({x, y}); }

  MessageNotification* notification() const { return notification_; }

 private:
  PartList parts_;
  MessageNotification* const notification_;
};

QAccessibleInterface* accessibleMessageLabel(const QString&, QObject* object) {
  if (auto* label = dynamic_cast<MessageLabel*>(object)) return new MessageStatusBar(label);
  return nullptr;
}

}  // namespace

MessageLabel::MessageLabel(QWidget* window) : QWidget(window) {
  static const bool installed = [] {
    QAccessible::installFactory(accessibleMessageLabel);
    return true;
  }();
  (void)installed;
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

// The label's new name first, for clients that keep names; then the notification, which a
// screen reader speaks. A label's name change alone it ignores.
void MessageLabel::announce(const QString& text) {
  text_ = text;
  if (!QAccessible::isActive()) return;
  auto* area = static_cast<MessageStatusBar*>(QAccessible::queryAccessibleInterface(this));
  QAccessibleEvent renamed(area->notification()->message(), QAccessible::NameChanged);
  QAccessible::updateAccessibility(&renamed);
  QAccessibleEvent shown(area->notification(), QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace qt
