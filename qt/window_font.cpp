// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Resolving the window's face once, from the fonts that are installed.
#include "qt/window_font.h"

#include <QFontDatabase>
#include <QStringList>

#include "gfx/faces.h"

namespace qt {

namespace {

QString qs(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

const QString& windowFace() {
  static const QString face = qs(gfx::kWindowFaces.front().name);
  return face;
}

// A face is installed under either of its names; it is asked for by the one Qt knows.
QString resolveFamily() {
  const QStringList installed = QFontDatabase::families();
  for (const gfx::Face& face : gfx::kWindowFaces) {
    for (const std::string_view name : {face.name, face.otherName}) {
      if (!name.empty() && installed.contains(qs(name))) return qs(name);
    }
  }
  return windowFace();
}

}  // namespace

const QString& windowFamily() {
  static const QString family = resolveFamily();
  return family;
}

bool japaneseFontInstalled() {
  return windowFamily() != windowFace() ||
         !QFontDatabase::families(QFontDatabase::Japanese).isEmpty();
}

QFont windowFont(double points) {
  QFont font(windowFamily());
  font.setPointSizeF(points);
  font.setWeight(QFont::Normal);
  return font;
}

}  // namespace qt
