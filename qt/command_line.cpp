// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Reading the options with Qt's own parser.
#include "qt/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "game/texts.h"
#include "input/key_table.h"

namespace qt {

namespace {

QStringList arguments(int argc, char* argv[]) {
  QStringList list;
  for (int i = 0; i < argc; ++i) list << QString::fromLocal8Bit(argv[i]);
  return list;
}

constexpr std::size_t kColumns = 80;  // the width --help keeps its key table within

// Appends one row of the key table: the keys in a column `width` wide, then what they do,
// wrapped at word boundaries to the right of that column.
void appendKeyRow(std::string& text, const input::KeyRow& row, std::size_t width) {
  const std::size_t indent = 2 + width + 2;
  std::string line = "  " + std::string(row.keys);
  line.resize(indent, ' ');
  std::size_t lineStart = line.size();
  std::string_view words = row.action;
  while (!words.empty()) {
    const std::size_t end = std::min(words.find(' '), words.size());
    const std::string_view word = words.substr(0, end);
    words.remove_prefix(std::min(end + 1, words.size()));
    if (line.size() > lineStart && line.size() + 1 + word.size() > kColumns) {
      text += line + '\n';
      line.assign(indent, ' ');
      lineStart = line.size();
    }
    if (line.size() > lineStart) line += ' ';
    line += word;
  }
  text += line + '\n';
}

// What the game is, then how it is played: the key table.
QString description() {
  std::string text(game::kTitle);
  text +=
      ": fill the 3 x 8 frame with six four-square colour boards, chosen by number from\n"
      "a catalogue of 16 patterns. At most two boards of each colour may be on the frame.\n"
      "\n"
      "Playing:\n";
  std::size_t width = 0;
  for (const input::KeyRow& row : input::kKeyTable) width = std::max(width, row.keys.size());
  for (const input::KeyRow& row : input::kKeyTable) appendKeyRow(text, row, width);
  text.pop_back();  // Qt puts the blank line between the description and the options
  return QString::fromStdString(text);
}

// Qt's own options, which QApplication takes from the same command line later: accepted here
// and left out of the help.
void acceptQtOptions(QCommandLineParser& parser) {
  for (const char* name :
       {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
        "qwindowicon", "qwindowtitle", "display", "style", "stylesheet", "session", "name"}) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : {"reverse", "nograb", "dograb", "sync", "widgetcount"}) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

int usageError(const QString& what) {
  std::fprintf(stderr, "radamio: %s\nTry 'radamio --help' for more information.\n",
               qUtf8Printable(what));
  return 2;
}

}  // namespace

std::optional<int> readCommandLine(int argc, char* argv[]) {
  QCoreApplication::setApplicationName(QStringLiteral("radamio"));
  QCoreApplication::setApplicationVersion(QStringLiteral(RADAMIO_VERSION));
  QCommandLineParser parser;
  // Qt's options are written with one dash: -platform xcb.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(description());
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Show this help and exit."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Show the name and version and exit."));
  parser.addOption(help);
  parser.addOption(version);
  acceptQtOptions(parser);

  if (!parser.parse(arguments(argc, argv))) return usageError(parser.errorText());
  if (parser.isSet(help)) {
    // The usage line names the program as it was called, which Qt reads from an application.
    QCoreApplication application(argc, argv);
    std::fputs(qUtf8Printable(parser.helpText()), stdout);
    return 0;
  }
  if (parser.isSet(version)) {
    std::printf("radamio %s\n", RADAMIO_VERSION);
    return 0;
  }
  if (!parser.positionalArguments().isEmpty()) {
    return usageError(
        QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().constFirst()));
  }
  return std::nullopt;
}

}  // namespace qt
