// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The recording surface and its readable dump.
#include "fakes/recording_surface.h"

#include <algorithm>
#include <cstdio>

namespace fakes {

using gfx::paletteIndexOf;
using gfx::Rgb;

namespace {

// Formats with %g, so whole values print without a decimal point and trailing zeros are dropped:
// 7000 gives "7000", 10.5 gives "10.5".
std::string num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

}  // namespace

// Colours are stored as palette indexes, so tests compare numbers such as 4 rather than RGB
// values.
void RecordingSurface::fillRect(float x1, float y1, float x2, float y2, Rgb colour) {
  ops_.push_back({DrawOp::Kind::Fill, x1, y1, x2, y2, paletteIndexOf(colour), {}, 0});
}

void RecordingSurface::setPixel(float x, float y, Rgb colour) {
  ops_.push_back({DrawOp::Kind::Pixel, x, y, 0, 0, paletteIndexOf(colour), {}, 0});
}

// The returned advance is the character count times the current size and a fixed factor: " 5 "
// counts 3 characters.
float RecordingSurface::drawText(float x, float y, std::string_view text, Rgb colour) {
  ops_.push_back({DrawOp::Kind::Text, x, y, 0, 0, paletteIndexOf(colour), std::string(text), 0});
  // UTF-8 continuation bytes start no character.
  const auto characters =
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
  return static_cast<float>(double(characters) * points_ * kTwipsPerPointOfCharacter);
}

// points_ is kept so that later drawText advances and lineHeight scale with it; the record carries
// colour -1.
void RecordingSurface::setFontSize(double points) {
  points_ = points;
  ops_.push_back({DrawOp::Kind::FontSize, 0, 0, 0, 0, -1, {}, points});
}

// Uses the size from the last setFontSize.
float RecordingSurface::lineHeight() const {
  return static_cast<float>(points_ * kTwipsPerPointOfLine);
}

// Flushes are recorded in sequence with draws, so a dump shows where they fall.
void RecordingSurface::flush() { ops_.push_back({DrawOp::Kind::Flush, 0, 0, 0, 0, -1, {}, 0}); }

// Text lines omit the colour, while fills and pixels end with c and the index, as in "pixel 7000
// 500 c15".
std::string describe(const DrawOp& op) {
  switch (op.kind) {
    case DrawOp::Kind::Fill:
      return "fill " + num(op.x1) + " " + num(op.y1) + " " + num(op.x2) + " " + num(op.y2) + " c" +
             std::to_string(op.colour);
    case DrawOp::Kind::Pixel:
      return "pixel " + num(op.x1) + " " + num(op.y1) + " c" + std::to_string(op.colour);
    case DrawOp::Kind::Text:
      return "text " + num(op.x1) + " " + num(op.y1) + " \"" + op.text + "\"";
    case DrawOp::Kind::FontSize:
      return "font " + num(op.points);
    case DrawOp::Kind::Flush:
      return "flush";
  }
  // Reached only for a kind outside the five cases, and gives an empty string.
  return {};
}

// One line per operation, in recording order; an empty string when nothing has been recorded.
std::string RecordingSurface::dump() const {
  std::string out;
  for (const DrawOp& op : ops_) out += describe(op) + "\n";
  return out;
}

}  // namespace fakes
