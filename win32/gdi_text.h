// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// GDI's part in the window's image: its texts, and its pixels put on the screen.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "gfx/pixel_surface.h"

namespace win32 {

// Texts in the window's face (windowFace) as GDI lays them out at the grid's DPI, in device
// pixels. A text starts at the nearest whole pixel, reaches as far right as GDI's extent, a whole
// number of pixels, and a line is lineHeightInEms() ems high: the same twips at every DPI. Glyphs
// are drawn by TextOutW onto a copy of the pixels they may reach (the cell and kGlyphOverhang
// pixels round it, within the view), which then goes back with its alpha byte 0xff: GDI blends
// them with what lies beneath, as it would on the window itself.
class GdiText final : public gfx::TextRasteriser {
 public:
  GdiText();
  ~GdiText() override;
  GdiText(const GdiText&) = delete;
  GdiText& operator=(const GdiText&) = delete;

  void setGrid(const gfx::PixelGrid& grid) override;
  double advance(std::string_view text, double points) override;
  double lineHeight(double points) override;
  void drawText(const gfx::PixelView& view, double x, double y, std::string_view text,
                double points, gfx::Rgb colour) override;

 private:
  // A text at one size, measured once.
  struct Line {
    std::wstring wide;
    int advance;  // pixels
  };
  const Line& line(std::string_view text, double points);
  HFONT font(double points);
  // Makes the scratch bitmap at least width x height pixels.
  void reserve(int width, int height);

  unsigned dpi_ = 0;
  HDC dc_;
  HBITMAP scratch_ = nullptr;
  HGDIOBJ firstBitmap_ = nullptr;
  std::uint32_t* bits_ = nullptr;
  int scratchWidth_ = 0, scratchHeight_ = 0;
  std::map<double, HFONT> fonts_;
  std::map<double, std::map<std::string, Line, std::less<>>> lines_;
};

// Puts the pixels `area` of `image`, the window's image from its top-left corner, onto `dc`, and
// black beyond the image.
void showPixels(HDC dc, const RECT& area, const gfx::PixelView& image);

}  // namespace win32
