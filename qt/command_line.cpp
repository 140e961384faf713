// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Reading the options with Qt's own parser.
#include "qt/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace qt {

namespace {

QStringList arguments(int argc, char* argv[]) {
  QStringList list;
  for (int i = 0; i < argc; ++i) list << QString::fromLocal8Bit(argv[i]);
  return list;
}

const char* const kDescription =
    "ラダミオ: fill the 3 x 8 frame with six four-square colour boards, chosen by number from\n"
    "a catalogue of 16 patterns. At most two boards of each colour may be on the frame.\n"
    "\n"
    "Playing:\n"
    "  left click a pattern, or type its number and Enter  put it down at the blinking cursor\n"
    "  right click, or Enter on an empty box or on 0       take the last board off\n"
    "  F1, ?, or a click in the top-left corner            read the help\n"
    "  F2                                                  a hint: the numbers that still\n"
    "                                                      lead to a complete frame\n"
    "  F4, q or Q                                          quit at once";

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
  parser.setApplicationDescription(QString::fromUtf8(kDescription));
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
