// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The drawing operations that still show, kept to draw the surface again at another DPI.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "gfx/palette.h"

namespace win32 {

// A box in twips, left <= right and top <= bottom, edges included.
struct TwipsBox {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool contains(const TwipsBox& b) const {
    return left <= b.left && top <= b.top && right >= b.right && bottom >= b.bottom;
  }
  friend bool operator==(const TwipsBox&, const TwipsBox&) = default;
};

struct DrawnOperation {
  enum class Kind { Fill, Pixel, Text };
  Kind kind;
  TwipsBox box;  // Fill: the box; Pixel: the point; Text: its cell, the pen at top-left
  gfx::Rgb colour;
  double points = 0;  // Text: the font size
  std::string text;   // Text: UTF-8
};

// Boxes are opaque and texts paint only their glyphs, so an operation whose box lies inside a
// later fill no longer shows at any DPI: the fill covers it whatever the pixel size, twips
// mapping to pixels the same way for both. Such operations are dropped as the fill comes, and
// the list stays as long as what shows (a few hundred operations), however long the game runs.
class DrawList {
 public:
  void add(DrawnOperation op);

  // The operations that still show, oldest first.
  template <class Draw>
  void forEach(Draw draw) const {
    for (const Entry& e : entries_)
      if (e.shows) draw(e.op);
  }
  std::size_t size() const { return entries_.size() - hidden_; }

 private:
  struct Entry {
    DrawnOperation op;
    bool shows;
  };
  struct BoxHash {
    std::size_t operator()(const TwipsBox& b) const;
  };
  void compact();

  std::vector<Entry> entries_;
  std::size_t hidden_ = 0;
  // Where the last fill of each box was added. Every operation before it inside that box was
  // hidden then, so the next fill of the same box looks only at what came after it.
  std::unordered_map<TwipsBox, std::size_t, BoxHash> lastFill_;
};

}  // namespace win32
