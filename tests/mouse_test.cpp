// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Mouse presses: the help corner, the selection bands, the right button.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "fakes/fake_controls.h"
#include "input/codes.h"
#include "input/mouse.h"
#include "support/case_name.h"
#include "support/game_fixture.h"

namespace {

// The geometry values the bands use, as the start-up sets them.
gfx::Geometry bandGeometry() {
  // Only the three fields the bands are measured from are set; every other field keeps its
  // default.
  gfx::Geometry g;
  g.mas = 350;
  g.spx0 = 2000;
  g.spy0 = 3000;
  return g;
}

// One row of the table: the rule names the case, then the button, the press point, the number
// expected to reach the game and whether help should open.
struct Press {
  const char* rule;
  int button;
  float x, y;
  std::optional<long long> handed;  // the number handed to the game; nothing when none is
  // Whether Text1 was recorded once while help was open; the test expects one record when this is
  // true and none when it is false.
  bool help;
};

// GoogleTest uses this to print a parameter, so failures show the rule and not the raw bytes of
// the struct.
void PrintTo(const Press& p, std::ostream* os) { *os << p.rule; }

using input::kLeftButton;
using input::kMiddleButton;
using input::kRightButton;
// Short aliases keep each row of the table on one line.
constexpr int kLeft = kLeftButton, kRight = kRightButton, kMiddle = kMiddleButton;

// A number goes over as a 16-bit integer where it fits, else as a double.
game::Number asHanded(long long n) {
  // For example, 17 fits and goes over as a 16-bit integer, while 12857122 and 4285714276 exceed
  // 32767 and go over as doubles, so each expectation is built the same way the press hands its
  // number.
  if (n >= INT16_MIN && n <= INT16_MAX) return static_cast<std::int16_t>(n);
  return static_cast<double>(n);
}

class Presses : public ::testing::TestWithParam<Press> {
 protected:
  fakes::FakeControls controls;
  gfx::Geometry geometry = bandGeometry();
};

// Each press hands the game the number its bands give, or nothing; Text1 ends empty whenever a
// number was handed, and it showed that number while the game handled it.
TEST_P(Presses, SelectByTheBands) {
  const Press& p = GetParam();
  controls.text = "12";  // whatever the player had typed
  input::Form_MouseDown(controls, geometry, p.button, 0, p.x, p.y);
  // Only the help-corner cases open help; every other press must leave the help record empty.
  EXPECT_EQ(controls.text1WhileHelpOpen.size(), p.help ? 1u : 0u);
  if (p.handed) {
    ASSERT_EQ(controls.handed.size(), 1u);
    EXPECT_EQ(controls.handed[0], asHanded(*p.handed));
    // A right press hands 0 with Text1 already empty, while a left press shows the selected number
    // as plain digits, e.g. "15", at the moment it is handed.
    EXPECT_EQ(controls.text1WhenHanded[0], p.button == kRight ? "" : std::to_string(*p.handed));
    EXPECT_EQ(controls.text, "");
  } else {
    EXPECT_TRUE(controls.handed.empty());
    // A press that hands nothing leaves the typed "12" untouched.
    EXPECT_EQ(controls.text, "12");
  }
  // Only left presses are checked against selectedNumber: a right press hands 0 wherever it lands,
  // and a middle press hands nothing. Where no pattern is selected, selectedNumber gives an empty
  // optional, matching handed.
  if (p.button == kLeft) {
    EXPECT_EQ(input::selectedNumber(geometry, p.x, p.y), p.handed);
  }
}

// NameByRule names each instantiated case after its rule.
INSTANTIATE_TEST_SUITE_P(
    Table, Presses,
    ::testing::Values(
        Press{"the help corner", kLeft, 100, 100, std::nullopt, true},
        Press{"just inside the help corner", kLeft, 2500, 499, std::nullopt, true},
        Press{"y = 500 is outside the help corner", kLeft, 2500, 500, std::nullopt, false},
        Press{"x = 3000 is outside the help corner", kLeft, 3000, 100, std::nullopt, false},
        Press{"a right press in the corner takes a board off, no help", kRight, 100, 100, 0, false},
        Press{"a right press anywhere takes a board off", kRight, 5000, 5000, 0, false},
        Press{"a middle press does nothing", kMiddle, 2100, 3100, std::nullopt, false},
        Press{"y = 2650 is above the selection area", kLeft, 2100, 2650, std::nullopt, false},
        Press{"y = 2651 selects row band 0", kLeft, 2100, 2651, 1, false},
        Press{"pattern 1's upper squares lie above the area", kLeft, 2500, 2000, std::nullopt,
              false},
        Press{"(2100, 3100) selects 1", kLeft, 2100, 3100, 1, false},
        Press{"(2100, 4100) selects 5", kLeft, 2100, 4100, 5, false},
        Press{"4049.5 rounds to 4050 and is band 1", kLeft, 2100, 4049.5f, 5, false},
        Press{"4049.4 stays in band 0", kLeft, 2100, 4049.4f, 1, false},
        Press{"(6300, 7000) selects 15", kLeft, 6300, 7000, 15, false},
        Press{"(6300, 7300) in row band 4 folds back to 15", kLeft, 6300, 7300, 15, false},
        Press{"pattern 9's lowest square selects 13", kLeft, 2100, 6300, 13, false},
        Press{"the lower edge of pattern 5 at y = 5100 belongs to the band below", kLeft, 2100,
              5100, 9, false},
        Press{"the printed 6 lies in the column band to its left", kLeft, 3900, 4200, 5, false},
        Press{"the printed 16 selects 15", kLeft, 8000, 7000, 15, false},
        Press{"the printed 1 selects its own pattern", kLeft, 1700, 2700, 1, false},
        Press{"(11000, 3100) right of the catalogue selects 4", kLeft, 11000, 3100, 4, false},
        Press{"(13000, 3100) selects 5", kLeft, 13000, 3100, 5, false},
        Press{"x = 10400 exactly is not reduced", kLeft, 10400, 3100, 5, false},
        Press{"below the catalogue selects 13 to 16 by column", kLeft, 8400, 9000, 16, false},
        Press{"row band 5 at p 5 gives 17, a take-off", kLeft, 12600, 9000, 17, false},
        Press{"(2100, 9400) gives 17 after two reductions, a take-off", kLeft, 2100, 9400, 17,
              false},
        Press{"row band 5 at column band 0 folds back twice to 13", kLeft, 2100, 8260, 13, false},
        Press{"right of the catalogue below its last row folds back to 13", kLeft, 12600, 6160, 13,
              false},
        Press{"far right in row band 0: after 13..16 twice come numbers above 16", kLeft,
              2000 + 2100 * 25 + 10, 3100, 17, false},
        Press{"billions of twips away give a number far above 16", kLeft, 3e9f, 3e9f, 12857122,
              false},
        Press{"an absurd distance does not overflow", kLeft, 1e30f, 1e30f, 4285714276LL, false}),
    support::NameByRule());

using DrawnCatalogue = support::PreparedFixture;

// A left press anywhere on a pattern's anchor cell, as the catalogue draws it, selects that
// pattern. Each pattern is drawn anchor first, its number after its cells.
TEST_F(DrawnCatalogue, APressOnEachAnchorCellSelectsItsPattern) {
  // Holds the first cell fill (colours 1 to 3) seen since the last pattern number was matched.
  std::optional<fakes::DrawOp> anchor;
  int found = 0;
  for (const fakes::DrawOp& op : surface.ops()) {
    const bool cell = op.kind == fakes::DrawOp::Kind::Fill && op.colour >= 1 && op.colour <= 3;
    // Only the first cell after the previous label is kept, since each pattern is drawn anchor
    // first.
    if (cell && !anchor) anchor = op;
    // Texts that come before any cell are skipped.
    if (op.kind != fakes::DrawOp::Kind::Text || !anchor) continue;
    std::istringstream label(op.text);
    int n = 0;
    std::string more;
    // The label must be exactly one integer; a text with anything after the number fails the test.
    ASSERT_TRUE(label >> n && !(label >> more)) << "not a pattern's number: " << op.text;
    // The fill's corners can come in either order (cells are drawn bottom-left first, so y1 is the
    // larger), so they are sorted here.
    const float left = std::min(anchor->x1, anchor->x2), right = std::max(anchor->x1, anchor->x2);
    const float top = std::min(anchor->y1, anchor->y2), bottom = std::max(anchor->y1, anchor->y2);
    // Nine presses per cell: one twip inside each edge and the centre; a 350-wide cell at left
    // 2000 gives x = 2001, 2175 and 2349.
    const float xs[] = {left + 1, (left + right) / 2, right - 1};
    const float ys[] = {top + 1, (top + bottom) / 2, bottom - 1};
    for (float x : xs) {
      for (float y : ys) {
        EXPECT_EQ(input::selectedNumber(state().geo, x, y), n)
            << "pattern " << n << " drawn at " << fakes::describe(*anchor) << ", press at (" << x
            << ", " << y << ")";
      }
    }
    // Cleared so the next pattern's first cell becomes its anchor.
    anchor.reset();
    ++found;
  }
  // Every one of the sixteen catalogue patterns must have been matched to a label.
  EXPECT_EQ(found, 16);
}

}  // namespace
