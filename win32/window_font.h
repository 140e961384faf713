// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The window's face, "ＭＳ Ｐゴシック", and the installed font that stands in for it.
#pragma once

#include <windows.h>

#include <string>

namespace win32 {

// The face the window's texts are drawn in: the first of gfx::kWindowFaces that is installed,
// else the first's name, for Windows' font mapper to replace with a Japanese font. Looked up
// once.
const std::wstring& windowFace();

// The em height in whole pixels of a font of `points` on a screen of `dpi` dots per inch.
int fontPixels(double points, unsigned dpi);

// The window's font at `points` for a screen of `dpi`: normal weight, the Japanese character set.
// The caller deletes it.
HFONT createWindowFont(double points, unsigned dpi);

// The height of a line of the window's face in ems, its ascent and descent as the design gives
// them: a line then measures the same in twips at every DPI, where whole pixels would round it
// differently at each.
double lineHeightInEms();

}  // namespace win32
