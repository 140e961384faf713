// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The list of accessible parts and their removal from Qt's registry.
#include "qt/accessible_part.h"

#include <algorithm>

namespace qt {

PartList::~PartList() {
  for (QAccessibleInterface* part : parts_) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(part));
  }
}

QAccessibleInterface* PartList::at(int index) const {
  if (index < 0 || index >= size()) return nullptr;
  return parts_[static_cast<std::size_t>(index)];
}

int PartList::indexOf(const QAccessibleInterface* part) const {
  const auto found = std::find(parts_.begin(), parts_.end(), part);
  return found == parts_.end() ? -1 : static_cast<int>(found - parts_.begin());
}

QAccessibleInterface* PartList::at(const QPoint& point) const {
  for (QAccessibleInterface* part : parts_) {
    if (part->rect().contains(point)) return part;
  }
  return nullptr;
}

}  // namespace qt
