// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The window's face and the faces that stand in for it, for every front end's texts.
#pragma once

#include <array>
#include <string_view>

namespace gfx {

// A face by its name and, where it has one, its other name (a Japanese face's English name, or
// the other way round): systems know a face by either.
struct Face {
  std::string_view name;
  std::string_view otherName;
};

// In the order a front end tries them: the window's face, "ＭＳ Ｐゴシック", as every Japanese
// Windows has it; then the faces that show the same texts where it is missing, IPA PGothic first,
// which has its metrics; then the Japanese faces of other systems. A front end draws in the first
// that is installed, and in the first's name when none is, for the platform to replace.
inline constexpr std::array<Face, 8> kWindowFaces{{
    {"ＭＳ Ｐゴシック", "MS PGothic"},
    {"IPAPGothic", "IPA Pゴシック"},
    {"Noto Sans CJK JP", ""},
    {"IPAGothic", "IPAゴシック"},
    {"VL PGothic", "VL Pゴシック"},
    {"TakaoPGothic", "TakaoPゴシック"},
    {"Hiragino Kaku Gothic ProN", "ヒラギノ角ゴ ProN"},
    {"Yu Gothic", "游ゴシック"},
}};

}  // namespace gfx
