// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The two READMEs point to each other in their first lines, and the Japanese one describes the
// game in the words software centres and the browser edition show for it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string contents(const std::string& name) {
  std::ifstream in(std::string(SOURCE_DIR "/") + name);
  EXPECT_TRUE(in) << "cannot read " << name;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The text with each run of blanks and line ends made one blank, and none at either end.
std::string collapsed(const std::string& text) {
  std::string out;
  for (char c : text) {
    const bool blank = c == ' ' || c == '\n' || c == '\t';
    if (blank && (out.empty() || out.back() == ' ')) continue;
    out += blank ? ' ' : c;
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// Every text between `open` and the next `close` in `text`.
std::vector<std::string> between(const std::string& text, const std::string& open,
                                 const std::string& close) {
  std::vector<std::string> found;
  for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at)) {
    at += open.size();
    found.push_back(text.substr(at, text.find(close, at) - at));
  }
  return found;
}

std::string firstLines(const std::string& text, int count) {
  std::size_t end = 0;
  for (int i = 0; i < count && end != std::string::npos; ++i) end = text.find('\n', end + 1);
  return text.substr(0, end);
}

// Each README links the other within its first three lines.
TEST(Readmes, LinkEachOtherAtTheTop) {
  EXPECT_NE(firstLines(contents("README.md"), 3).find("(README.ja.md)"), std::string::npos);
  EXPECT_NE(firstLines(contents("README.ja.md"), 3).find("(README.md)"), std::string::npos);
}

// The Japanese README holds the Japanese summary of the metainfo, which the page's manifest and
// its description repeat, and every Japanese paragraph of the metainfo's description.
TEST(Readmes, JapaneseOneDescribesTheGameAsTheMetainfoAndThePageDo) {
  const std::string readme = collapsed(contents("README.ja.md"));
  const std::string metainfo = contents("data/metainfo.xml.in");
  const std::vector<std::string> summary =
      between(metainfo, "<summary xml:lang=\"ja\">", "</summary>");
  ASSERT_EQ(summary.size(), 1u);
  EXPECT_NE(readme.find(summary[0]), std::string::npos) << summary[0];
  EXPECT_EQ(between(contents("web/manifest.webmanifest"), "\"description\": \"", "\""), summary);
  EXPECT_EQ(between(contents("web/index.html"), "<meta name=\"description\" content=\"", "\""),
            summary);

  // The game's description is the first; the releases' come after it.
  const std::vector<std::string> description = between(metainfo, "<description>", "</description>");
  ASSERT_FALSE(description.empty());
  const std::vector<std::string> paragraphs =
      between(description[0], "<p xml:lang=\"ja\">", "</p>");
  EXPECT_FALSE(paragraphs.empty());
  for (const std::string& paragraph : paragraphs) {
    EXPECT_NE(readme.find(collapsed(paragraph)), std::string::npos) << collapsed(paragraph);
  }
}

}  // namespace
