// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The message area: two lines at a chosen size, over a cleared box, leaving the size at 11.
#include <gtest/gtest.h>

#include "feedback/message.h"
#include "gfx/recording_surface.h"

namespace {

struct MessageArea : ::testing::Test {
  std::vector<std::string> write(std::string_view m1, std::string_view m2, std::int16_t size) {
    surface.clear();
    feedback::mymessage(d, m1, m2, size);
    std::vector<std::string> out;
    for (const auto& op : surface.ops()) out.push_back(gfx::describe(op));
    return out;
  }
  gfx::RecordingSurface surface;
  gfx::Drawing d{surface};
};

// The eight steps in order; the second line starts at x = 7000 one line (at mysize) lower.
TEST_F(MessageArea, ClearsTheBoxAndWritesBothLinesInOrder) {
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
TEST_F(MessageArea, LineSpacingFollowsTheSizeAndEmptyLinesDrawNothing) {
  const auto big = write("完成おめでとう", "", 20);
  EXPECT_EQ(big[5], "pixel 7000 980 c15");
  EXPECT_EQ(big.size(), 7u);  // no text for the empty second line
  EXPECT_EQ(surface.fontSize(), 11);
  const auto small = write("置き方の番号は", "", 12);
  EXPECT_EQ(small[2], "fill 7000 500 15000 2000 c0");
  EXPECT_EQ(small[5], "pixel 7000 788 c15");
}

// The same call twice draws the same picture.
TEST_F(MessageArea, RepeatsExactly) {
  EXPECT_EQ(write("7番号が押されました", "", 12), write("7番号が押されました", "", 12));
}

}  // namespace
