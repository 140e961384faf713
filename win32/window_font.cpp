// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Resolving the window's face once, from the fonts that are installed.
#include "win32/window_font.h"

#include <cmath>
#include <cwchar>

namespace win32 {

namespace {

constexpr const wchar_t* kFace = L"ＭＳ Ｐゴシック";

// Where the window's face is missing (wine, or a Windows without its Japanese fonts), these
// show the same texts; Windows knows each by its English and its Japanese name.
constexpr const wchar_t* kStandIns[] = {L"IPAPGothic", L"IPA Pゴシック", L"Noto Sans CJK JP",
                                        L"IPAGothic",  L"VL PGothic",    L"TakaoPGothic"};

int CALLBACK noteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool installed(HDC dc, const wchar_t* face) {
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  wcsncpy(wanted.lfFaceName, face, LF_FACESIZE - 1);
  bool found = false;
  EnumFontFamiliesExW(dc, &wanted, noteFound, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

std::wstring resolveFace() {
  HDC dc = GetDC(nullptr);
  std::wstring face = kFace;
  if (!installed(dc, kFace)) {
    for (const wchar_t* standIn : kStandIns) {
      if (installed(dc, standIn)) {
        face = standIn;
        break;
      }
    }
  }
  ReleaseDC(nullptr, dc);
  return face;
}

}  // namespace

const std::wstring& windowFace() {
  static const std::wstring face = resolveFace();
  return face;
}

int fontPixels(double points, unsigned dpi) {
  return static_cast<int>(std::lround(points * dpi / 72.0));
}

namespace {

HFONT createFace(int emPixels) {
  LOGFONTW font{};
  font.lfHeight = -emPixels;  // negative: the em, not the cell
  font.lfWeight = FW_NORMAL;
  font.lfCharSet = SHIFTJIS_CHARSET;
  font.lfOutPrecision = OUT_DEFAULT_PRECIS;
  font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  font.lfQuality = DEFAULT_QUALITY;
  font.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
  wcsncpy(font.lfFaceName, windowFace().c_str(), LF_FACESIZE - 1);
  return CreateFontIndirectW(&font);
}

}  // namespace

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
