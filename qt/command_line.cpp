// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Reading the options with Qt's own parser, and the help in the locale's language.
#include "qt/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "game/texts.h"
#include "input/key_table.h"

namespace qt {

namespace {

QStringList arguments(int argc, char* argv[]) {
  QStringList list;
  for (int i = 0; i < argc; ++i) list << QString::fromLocal8Bit(argv[i]);
  return list;
}

constexpr std::size_t kColumns = 80;  // the width --help keeps within

// The language of the locale's messages, as GNU programs find it: LC_ALL, else LC_MESSAGES, else
// LANG, the first that is set and not empty. Japanese for ja, ja_JP, ja_JP.UTF-8 and the like.
input::Language messagesLanguage() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') {
      return std::string_view(value).starts_with("ja") ? input::Language::Japanese
                                                       : input::Language::English;
    }
  }
  return input::Language::English;
}

// Characters a terminal shows two columns wide: Hangul jamo, CJK punctuation, kana and kanji,
// Hangul syllables, compatibility ideographs, vertical forms and the full-width forms.
bool wide(char32_t c) {
  constexpr std::pair<char32_t, char32_t> kWide[] = {
      {0x1100, 0x115F}, {0x2E80, 0x303E}, {0x3041, 0x33FF}, {0x3400, 0x4DBF},
      {0x4E00, 0x9FFF}, {0xA000, 0xA4CF}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF},
      {0xFE30, 0xFE4F}, {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6}};
  return std::any_of(std::begin(kWide), std::end(kWide),
                     [c](const auto& range) { return c >= range.first && c <= range.second; });
}

// The columns a UTF-8 text takes on a terminal, so that Japanese lines up as English does.
std::size_t columns(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t code = length == 1 ? lead : lead & (0x3Fu >> (length - 1));
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
      code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
    }
    n += wide(code) ? 2 : 1;
    i += length;
  }
  return n;
}

// Appends one row of a two-column list: `left` in a column `width` columns wide, then `right`,
// wrapped at blanks to the right of that column.
void appendRow(std::string& text, std::string_view left, std::string_view right,
               std::size_t width) {
  const std::size_t indent = 2 + width + 2;
  std::string line(2, ' ');
  line += left;
  line.append(width - columns(left) + 2, ' ');
  std::size_t used = indent, lineStart = indent;
  while (!right.empty()) {
    const std::size_t end = std::min(right.find(' '), right.size());
    const std::string_view word = right.substr(0, end);
    right.remove_prefix(std::min(end + 1, right.size()));
    if (used > lineStart && used + 1 + columns(word) > kColumns) {
      text += line + '\n';
      line.assign(indent, ' ');
      used = lineStart = indent;
    }
    if (used > lineStart) {
      line += ' ';
      ++used;
    }
    line += word;
    used += columns(word);
  }
  text += line + '\n';
}

struct OptionRow {
  std::string_view names;
  input::Words what;
};

constexpr OptionRow kOptions[] = {
    {"-h, --help", {"Show this help and exit.", "このヘルプを表示して終了する"}},
    {"-v, --version",
     {"Show the name and version and exit.", "名前とバージョンを表示して終了する"}},
};

// The help's own words: the usage line's parts, what the game is, and the list headings.
constexpr input::Words kUsage{"Usage: ", "使い方: "};
constexpr input::Words kOptionsWord{" [options]", " [オプション]"};
constexpr input::Words kAbout{
    ": fill the 3 x 8 frame with six four-square colour boards, chosen by\n"
    "number from a catalogue of 16 patterns. At most two boards of each colour may\n"
    "be on the frame.\n",
    ": 3 × 8 の枠を、4つの正方形からなる色板6枚で埋めるパズルです。\n"
    "色板は16通りの置き方から番号で選びます。同じ色の板は2枚まで使えます。\n"};
constexpr input::Words kPlaying{"Playing:", "遊び方:"};
constexpr input::Words kOptionsHeading{"Options:", "オプション:"};

// What the game is, how it is played (the key table) and its options, in `language`; `program`
// is the name the game was called by.
std::string helpText(input::Language language, std::string_view program) {
  std::string text(kUsage.in(language));
  text += program;
  text += kOptionsWord.in(language);
  text += '\n';
  text += game::kTitle;
  text += kAbout.in(language);
  text += '\n';
  text += kPlaying.in(language);
  text += '\n';
  std::size_t width = 0;
  for (const input::KeyRow& row : input::kKeyTable) {
    width = std::max(width, columns(row.keys.in(language)));
  }
  for (const input::KeyRow& row : input::kKeyTable) {
    appendRow(text, row.keys.in(language), row.action.in(language), width);
  }
  text += '\n';
  text += kOptionsHeading.in(language);
  text += '\n';
  width = 0;
  for (const OptionRow& option : kOptions) width = std::max(width, columns(option.names));
  for (const OptionRow& option : kOptions) {
    appendRow(text, option.names, option.what.in(language), width);
  }
  return text;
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
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
  parser.addOption(help);
  parser.addOption(version);
  acceptQtOptions(parser);

  if (!parser.parse(arguments(argc, argv))) return usageError(parser.errorText());
  if (parser.isSet(help)) {
    std::fputs(helpText(messagesLanguage(), argc > 0 ? argv[0] : "radamio").c_str(), stdout);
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
