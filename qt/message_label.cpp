// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The message label and its accessible interface.
#include "qt/message_label.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace qt {

namespace {

QString qs(const std::string& text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A static text whose name is the message.
class MessageLabelAccessible final : public QAccessibleWidget {
 public:
  explicit MessageLabelAccessible(MessageLabel* label)
      : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<const MessageLabel*>(widget())->text();
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* accessibleMessageLabel(const QString&, QObject* object) {
  if (auto* label = dynamic_cast<MessageLabel*>(object)) return new MessageLabelAccessible(label);
  return nullptr;
}

}  // namespace

MessageLabel::MessageLabel(QWidget* window, const feedback::MessageArea& messages)
    : QWidget(window), messages_(messages) {
  static const bool installed = [] {
    QAccessible::installFactory(accessibleMessageLabel);
    return true;
  }();
  (void)installed;
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

QString MessageLabel::text() const {
  if (messages_.line2().empty()) return qs(messages_.line1());
  return qs(messages_.line1()) + QLatin1Char('\n') + qs(messages_.line2());
}

void MessageLabel::announceIfChanged() {
  if (messages_.written() == announced_) return;
  announced_ = messages_.written();
  QAccessibleEvent event(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

}  // namespace qt
