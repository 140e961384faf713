// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Everything drawn since start-up that still shows, kept to draw it all again at another scale.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "gfx/surface.h"

namespace gfx {

// A box in twips, both corners included; empty when it holds no point.
struct TwipsBox {
  float left = 0, top = 0, right = -1, bottom = -1;

  bool empty() const { return right < left || bottom < top; }
  bool contains(const TwipsBox& b) const {
    return left <= b.left && top <= b.top && right >= b.right && bottom >= b.bottom;
  }
  // The smallest box holding both; an empty box adds nothing.
  TwipsBox operator|(const TwipsBox& b) const;
  friend bool operator==(const TwipsBox&, const TwipsBox&) = default;
};

// One drawing call as it reached the surface: a fill, a pixel or a text with its size.
struct KeptOperation {
  enum class Kind { Fill, Pixel, Text };
  Kind kind;
  TwipsBox box;  // Fill: the box; Pixel: the point; Text: its cell, the pen at its top-left
  Rgb colour;
  double points = 0;  // Text: the font size
  std::string text;   // Text: UTF-8
};

// A surface in front of another: every call goes on to the target, and what it draws is kept.
// Boxes are opaque and texts paint only their glyphs, so an operation whose box lies inside a
// later fill shows no more at any scale, twips mapping to pixels the same way for both: it is
// dropped as the fill comes. The list stays as long as what shows (a few hundred operations),
// however long the game runs. A text's cell reaches as far as its advance and one line down;
// glyphs that overhang it a little are still covered by the fills that clear the game's texts.
class KeptDrawing final : public Surface {
 public:
  explicit KeptDrawing(Surface& target) : target_(target) {}

  void fillRect(float x1, float y1, float x2, float y2, Rgb colour) override;
  void setPixel(float x, float y, Rgb colour) override;
  float drawText(float x, float y, std::string_view text, Rgb colour) override;
  void setFontSize(double points) override;
  float lineHeight() const override { return target_.lineHeight(); }
  void flush() override { target_.flush(); }

  // Draws everything that still shows onto the target again, oldest first, and leaves its font
  // at the size set last. For a target made anew, all black, at another scale.
  void replay();

  // The operations that still show, oldest first.
  template <class Visit>
  void forEach(Visit visit) const {
    for (const Entry& e : entries_)
      if (e.shows) visit(e.op);
  }
  std::size_t size() const { return entries_.size() - hidden_; }

  // Everything drawn since the last call, now forgotten: empty when nothing was.
  TwipsBox takeChanged();

 private:
  struct Entry {
    KeptOperation op;
    bool shows;
  };
  struct BoxHash {
    std::size_t operator()(const TwipsBox& b) const;
  };
  void keep(KeptOperation op);
  void compact();

  Surface& target_;
  double points_ = kDesignFontSize;
  std::vector<Entry> entries_;
  std::size_t hidden_ = 0;
  // Where the last fill of each box was kept. Every operation before it inside that box was
  // hidden then, so the next fill of the same box looks only at what came after it.
  std::unordered_map<TwipsBox, std::size_t, BoxHash> lastFill_;
  TwipsBox changed_;
};

}  // namespace gfx
