// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Accessible objects for things the window draws: parts of a widget that are no widgets.
#pragma once

#include <QAccessibleInterface>
#include <vector>

namespace qt {

// Interfaces registered with Qt's accessibility that one owner deletes with itself. Their order
// is the order of the owner's children.
class PartList {
 public:
  PartList() = default;
  PartList(const PartList&) = delete;
  PartList& operator=(const PartList&) = delete;
  ~PartList();

  // Registers the part and keeps it until the list goes.
  template <class Part>
  Part* add(Part* part) {
    QAccessible::registerAccessibleInterface(part);
    parts_.push_back(part);
    return part;
  }

  int size() const { return static_cast<int>(parts_.size()); }
  // The part at `index`, or null outside 0..size() - 1.
  QAccessibleInterface* at(int index) const;
  // The index of `part`, or -1 if it is not in the list.
  int indexOf(const QAccessibleInterface* part) const;
  // The first part whose rectangle holds the point, in screen coordinates; or null.
  QAccessibleInterface* at(const QPoint& point) const;

 private:
  std::vector<QAccessibleInterface*> parts_;
};

// Something a screen reader finds inside the drawing of a widget, though no widget stands
// there: it takes no focus and no input and draws nothing. Its parent interface owns it; it owns
// its own children. Subclasses give its texts and its rectangle.
class AccessiblePart : public QAccessibleInterface {
 public:
  AccessiblePart(QAccessibleInterface* parent, QAccessible::Role role)
      : parent_(parent), role_(role) {}

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return parent_->window(); }
  QAccessibleInterface* parent() const override { return parent_; }
  QAccessibleInterface* child(int index) const override { return children_.at(index); }
  int childCount() const override { return children_.size(); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return children_.indexOf(child);
  }
  QAccessibleInterface* childAt(int x, int y) const override { return children_.at({x, y}); }
  QAccessible::Role role() const override { return role_; }
  QAccessible::State state() const override { return {}; }
  void setText(QAccessible::Text, const QString&) override {}

 protected:
  PartList children_;

 private:
  QAccessibleInterface* const parent_;
  const QAccessible::Role role_;
};

}  // namespace qt
