// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Keeping the operations that show and dropping those a later box covers.
#include "win32/draw_list.h"

#include <bit>
#include <utility>

namespace win32 {

std::size_t DrawList::BoxHash::operator()(const TwipsBox& b) const {
  std::size_t h = 0;
  for (float v : {b.left, b.top, b.right, b.bottom}) {
    h = (h ^ std::bit_cast<std::uint32_t>(v)) * 0x100000001b3ull;
  }
  return h;
}

void DrawList::add(DrawnOperation op) {
  if (op.kind == DrawnOperation::Kind::Fill) {
    const auto [last, first] = lastFill_.try_emplace(op.box, 0);
    for (std::size_t i = last->second; i < entries_.size(); ++i) {
      Entry& e = entries_[i];
      if (e.shows && op.box.contains(e.op.box)) {
        e.shows = false;
        ++hidden_;
      }
    }
    last->second = entries_.size();
  }
  entries_.push_back({std::move(op), true});
  // Hidden entries are removed once they are as many as those that show.
  if (hidden_ > 64 && hidden_ > entries_.size() - hidden_) compact();
}

// Each remembered fill moves to the position its entry, or the first kept entry after it, takes
// now: nothing before that position lies inside its box and still shows.
void DrawList::compact() {
  std::vector<std::size_t> moved(entries_.size() + 1);
  std::size_t kept = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    moved[i] = kept;
    if (entries_[i].shows) entries_[kept++] = std::move(entries_[i]);
  }
  moved[entries_.size()] = kept;
  entries_.resize(kept);
  hidden_ = 0;
  for (auto& [box, position] : lastFill_) position = moved[position];
}

}  // namespace win32
