// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Resolving the window's face once, from the fonts that are installed.
#include "win32/window_font.h"

#include <cmath>
#include <cwchar>

#include "gfx/faces.h"
#include "win32/wide_text.h"

namespace win32 {

namespace {

HFONT createFace(const wchar_t* face, int emPixels) {
  LOGFONTW font{};
  font.lfHeight = -emPixels;  // negative: the em, not the cell
  font.lfWeight = FW_NORMAL;
  font.lfCharSet = SHIFTJIS_CHARSET;
  font.lfOutPrecision = OUT_DEFAULT_PRECIS;
  font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  font.lfQuality = DEFAULT_QUALITY;
  font.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
  wcsncpy(font.lfFaceName, face, LF_FACESIZE - 1);
  return CreateFontIndirectW(&font);
}

// A face is installed when the font made by its name is that face, not another that Windows' font
// mapper put in its place. Asking this of a font costs a fraction of a millisecond, where listing
// the installed families costs tens.
bool installed(HDC dc, const gfx::Face& face) {
  const std::wstring name = widen(face.name);
  HFONT font = createFace(name.c_str(), 16);
  const HGDIOBJ before = SelectObject(dc, font);
  wchar_t used[LF_FACESIZE] = {};
  GetTextFaceW(dc, LF_FACESIZE, used);
  SelectObject(dc, before);
  DeleteObject(font);
  return _wcsicmp(used, name.c_str()) == 0 ||
         (!face.otherName.empty() && _wcsicmp(used, widen(face.otherName).c_str()) == 0);
}

std::wstring resolveFace() {
  HDC dc = CreateCompatibleDC(nullptr);
  std::wstring face = widen(gfx::kWindowFaces[0].name);
  for (const gfx::Face& f : gfx::kWindowFaces) {
    if (installed(dc, f)) {
      face = widen(f.name);
      break;
    }
  }
  DeleteDC(dc);
  return face;
}

HFONT createFace(int emPixels) { return createFace(windowFace().c_str(), emPixels); }

}  // namespace

const std::wstring& windowFace() {
  static const std::wstring face = resolveFace();
  return face;
}

int fontPixels(double points, unsigned dpi) {
  return static_cast<int>(std::lround(points * dpi / 72.0));
}

HFONT createWindowFont(double points, unsigned dpi) { return createFace(fontPixels(points, dpi)); }

// Measured at an em of 2048 pixels, the units most faces are designed in, rounding is nil.
double lineHeightInEms() {
  static const double ems = [] {
    constexpr int kEm = 2048;
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT font = createFace(kEm);
    const HGDIOBJ before = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, before);
    DeleteObject(font);
    DeleteDC(dc);
    return double(metrics.tmAscent + metrics.tmDescent) / kEm;
  }();
  return ems;
}

}  // namespace win32
