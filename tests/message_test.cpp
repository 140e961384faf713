// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The message area: two lines at a chosen size, over a cleared box, leaving the size at 11.
#include <gtest/gtest.h>

#include "fakes/recording_surface.h"
#include "feedback/message.h"

namespace {

struct Messages : ::testing::Test {
  std::vector<std::string> write(std::string_view m1, std::string_view m2, std::int16_t size) {
    surface.clear();
    area.mymessage(m1, m2, size);
    std::vector<std::string> out;
    for (const auto& op : surface.ops()) out.push_back(fakes::describe(op));
    return out;
  }
  fakes::RecordingSurface surface;
  gfx::Drawing d{surface};
  feedback::MessageArea area{d};
};

// The eight steps in order; the second line starts at x = 7000 one line (at mysize) lower.
TEST_F(Messages, ClearsTheBoxAndWritesBothLinesInOrder) {
  EXPECT_EQ(write("板を取り除いて", "やり直して下さい", 12),
            (std::vector<std::string>{"font 12", "pixel 7000 500 c15",
                                      "fill 7000 500 15000 2000 c0", "pixel 7000 500 c15",
                                      "text 7000 500 \"板を取り除いて\"", "pixel 7000 788 c15",
                                      "text 7000 788 \"やり直して下さい\"", "font 11"}));
  EXPECT_EQ(d.pen().x, 0);
  EXPECT_EQ(surface.fontSize(), 11);
}

// A 20-point message sets its second line lower than a 12-point one; an empty second line
// draws nothing, and a later call clears the whole area first.
TEST_F(Messages, LineSpacingFollowsTheSizeAndEmptyLinesDrawNothing) {
  const auto big = write("完成おめでとう", "", 20);
  EXPECT_EQ(big[5], "pixel 7000 980 c15");
  EXPECT_EQ(big.size(), 7u);  // no text for the empty second line
  EXPECT_EQ(surface.fontSize(), 11);
  const auto small = write("置き方の番号は", "", 12);
  EXPECT_EQ(small[2], "fill 7000 500 15000 2000 c0");
  EXPECT_EQ(small[5], "pixel 7000 788 c15");
}

// The same call twice draws the same picture, and counts as a message each time.
TEST_F(Messages, RepeatsExactly) {
  EXPECT_EQ(write("7番号が押されました", "", 12), write("7番号が押されました", "", 12));
  EXPECT_EQ(area.written(), 2u);
}

// The area remembers the lines it shows, for the screen reader: an empty second line replaces
// the one before.
TEST_F(Messages, KeepsTheLinesItShows) {
  EXPECT_EQ(area.line1(), "");
  write("板を取り除いて", "やり直して下さい", 12);
  EXPECT_EQ(area.line1(), "板を取り除いて");
  EXPECT_EQ(area.line2(), "やり直して下さい");
  write("完成おめでとう", "", 20);
  EXPECT_EQ(area.line1(), "完成おめでとう");
  EXPECT_EQ(area.line2(), "");
}

}  // namespace
