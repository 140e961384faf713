// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Resolving the window's face once, from the fonts that are installed.
#include "qt/window_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace qt {

namespace {

const QString kFace = QStringLiteral("ＭＳ Ｐゴシック");

// Debian ships no font of the window's face. These show the same texts, the first with the
// same metrics.
const QStringList kStandIns = {QStringLiteral("IPAPGothic"),       QStringLiteral("IPA Pゴシック"),
                               QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAGothic"),
                               QStringLiteral("VL PGothic"),       QStringLiteral("TakaoPGothic")};

QString resolveFamily() {
  const QStringList installed = QFontDatabase::families();
  if (installed.contains(kFace)) return kFace;
  for (const QString& standIn : kStandIns) {
    if (installed.contains(standIn)) return standIn;
  }
  return kFace;
}

}  // namespace

const QString& windowFamily() {
  static const QString family = resolveFamily();
  return family;
}

bool japaneseFontInstalled() {
  return windowFamily() != kFace || !QFontDatabase::families(QFontDatabase::Japanese).isEmpty();
}

QFont windowFont(double points) {
  QFont font(windowFamily());
  font.setPointSizeF(points);
  font.setWeight(QFont::Normal);
  return font;
}

}  // namespace qt
