// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The window's face, "ＭＳ Ｐゴシック", and the installed font that stands in for it.
#pragma once

#include <QFont>
#include <QString>

namespace qt {

// The family the window's texts are drawn in: the first of gfx::kWindowFaces that is installed,
// by either of its names, else the window's face by its own name, for Qt to fall back from.
// Looked up once, in Qt's font database, so that no text size sends Qt searching for a missing
// face again.
const QString& windowFamily();

// Whether any installed font can show Japanese text; without one, every text of the game is
// drawn as boxes.
bool japaneseFontInstalled();

// The window's font at `points`, normal weight.
QFont windowFont(double points);

}  // namespace qt
