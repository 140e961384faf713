// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// A surface that records every call instead of drawing, for tests and golden files.
#pragma once

#include <string>
#include <vector>

#include "gfx/surface.h"

namespace fakes {

struct DrawOp {
  enum class Kind { Fill, Pixel, Text, FontSize, Flush };
  Kind kind;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Fill: both corners; Pixel and Text: (x1, y1)
  int colour = -1;                       // palette entry, or -1 where none applies
  std::string text;                      // Text only
  double points = 0;                     // FontSize only
  friend bool operator==(const DrawOp&, const DrawOp&) = default;
};

// Its line height and advances are fixed: a line is 24 twips a point (1.2 times the font size)
// and every character an em wide, 20 twips a point, so that positions that depend on them are
// exact numbers in tests. It starts at the window's design size.
class RecordingSurface final : public gfx::Surface {
 public:
  static constexpr double kTwipsPerPointOfLine = 24;
  static constexpr double kTwipsPerPointOfCharacter = 20;

  void fillRect(float x1, float y1, float x2, float y2, gfx::Rgb colour) override;
  void setPixel(float x, float y, gfx::Rgb colour) override;
  float drawText(float x, float y, std::string_view text, gfx::Rgb colour) override;
  void setFontSize(double points) override;
  float lineHeight() const override;
  void flush() override;

  const std::vector<DrawOp>& ops() const { return ops_; }
  double fontSize() const { return points_; }
  void clear() { ops_.clear(); }
  // One line an operation, e.g. "fill 3694 494 6606 1656 c15" or "text 7000 500
  // \"置き方の番号は\"".
  std::string dump() const;

 private:
  std::vector<DrawOp> ops_;
  double points_ = gfx::kDesignFontSize;
};

std::string describe(const DrawOp& op);

}  // namespace fakes
