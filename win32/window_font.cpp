// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Resolving the window's face once, from the fonts that are installed.
#include "win32/window_font.h"

#include <cmath>
#include <cwchar>

namespace win32 {

namespace {

// The window's face, then the fonts that show the same texts where it is missing (wine, or a
// Windows without its Japanese fonts), IPA PGothic first, which has the same metrics. Windows
// knows each by its Japanese and its English name.
constexpr const wchar_t* kFaces[][2] = {
    {L"ＭＳ Ｐゴシック", L"MS PGothic"}, {L"IPAPGothic", L"IPA Pゴシック"},
    {L"Noto Sans CJK JP", nullptr},      {L"IPAGothic", L"IPAゴシック"},
    {L"VL PGothic", L"VL Pゴシック"},    {L"TakaoPGothic", L"TakaoPゴシック"}};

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
bool installed(HDC dc, const wchar_t* const (&names)[2]) {
  HFONT font = createFace(names[0], 16);
  const HGDIOBJ before = SelectObject(dc, font);
  wchar_t used[LF_FACESIZE] = {};
  GetTextFaceW(dc, LF_FACESIZE, used);
  SelectObject(dc, before);
  DeleteObject(font);
  for (const wchar_t* name : names)
    if (name && _wcsicmp(used, name) == 0) return true;
  return false;
}

std::wstring resolveFace() {
  HDC dc = CreateCompatibleDC(nullptr);
  std::wstring face = kFaces[0][0];
  for (const auto& names : kFaces) {
    if (installed(dc, names)) {
      face = names[0];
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
