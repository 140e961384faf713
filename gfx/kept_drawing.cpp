// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Keeping the operations that show and dropping those a later box covers.
#include "gfx/kept_drawing.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

namespace gfx {

TwipsBox TwipsBox::operator|(const TwipsBox& b) const {
  if (empty()) return b;
  if (b.empty()) return *this;
  return {std::min(left, b.left), std::min(top, b.top), std::max(right, b.right),
          std::max(bottom, b.bottom)};
}

std::size_t KeptDrawing::BoxHash::operator()(const TwipsBox& b) const {
  std::size_t h = 0;
  for (float v : {b.left, b.top, b.right, b.bottom}) {
    h = (h ^ std::bit_cast<std::uint32_t>(v)) * 0x100000001b3ull;
  }
  return h;
}

void KeptDrawing::fillRect(float x1, float y1, float x2, float y2, Rgb colour) {
  target_.fillRect(x1, y1, x2, y2, colour);
  keep({KeptOperation::Kind::Fill,
        {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)},
        colour,
        0,
        {}});
}

void KeptDrawing::setPixel(float x, float y, Rgb colour) {
  target_.setPixel(x, y, colour);
  keep({KeptOperation::Kind::Pixel, {x, y, x, y}, colour, 0, {}});
}

float KeptDrawing::drawText(float x, float y, std::string_view text, Rgb colour) {
  const float advance = target_.drawText(x, y, text, colour);
  // A box of one point at least, so that an empty text is a point a fill can cover.
  const TwipsBox cell{x, y, x + std::max(advance, 0.0f), y + std::max(lineHeight(), 0.0f)};
  keep({KeptOperation::Kind::Text, cell, colour, points_, std::string(text)});
  return advance;
}

void KeptDrawing::setFontSize(double points) {
  points_ = points;
  target_.setFontSize(points);
}

void KeptDrawing::keep(KeptOperation op) {
  changed_ = changed_ | op.box;
  if (op.kind == KeptOperation::Kind::Fill) {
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
void KeptDrawing::compact() {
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

void KeptDrawing::replay() {
  forEach([this](const KeptOperation& op) {
    const TwipsBox& b = op.box;
    switch (op.kind) {
      case KeptOperation::Kind::Fill:
        target_.fillRect(b.left, b.top, b.right, b.bottom, op.colour);
        break;
      case KeptOperation::Kind::Pixel:
        target_.setPixel(b.left, b.top, op.colour);
        break;
      case KeptOperation::Kind::Text:
        target_.setFontSize(op.points);
        target_.drawText(b.left, b.top, op.text, op.colour);
        break;
    }
    changed_ = changed_ | b;
  });
  target_.setFontSize(points_);
}

TwipsBox KeptDrawing::takeChanged() { return std::exchange(changed_, TwipsBox{}); }

}  // namespace gfx
