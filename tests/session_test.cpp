// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The session every front end runs: each event's announcement is the message the area shows when
// its handler returns, once; the program's end stops every later event; an event that comes
// while a box is open is ignored but for the timer's tick; and what each event drew.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "fakes/fake_window.h"
#include "fakes/recording_surface.h"
#include "input/codes.h"
#include "input/session.h"
#include "support/case_name.h"
#include "support/full_game.h"

namespace {

using input::Response;
using Announced = std::optional<std::string>;

struct Played {
  fakes::RecordingSurface surface;
  fakes::FakeWindow window;
  input::Session session{surface, window};
};

// Types `text` into Text1 as the box would hold it, then presses Enter.
Response enter(Played& p, const std::string& text) {
  p.window.text = text;
  return p.session.text1_KeyPress(input::kEnter);
}

struct AnnouncementCase {
  const char* rule;
  std::vector<std::function<Response(Played&)>> events;  // after the load
  std::vector<Announced> announced;                      // one an event
};

void PrintTo(const AnnouncementCase& c, std::ostream* os) { *os << c.rule; }

class Announcements : public ::testing::TestWithParam<AnnouncementCase> {};

TEST_P(Announcements, AreTheMessageShownWhenTheHandlerReturns) {
  Played p;
  EXPECT_EQ(p.session.Form_Load().announcement, Announced("置き方の番号は"));
  std::vector<Announced> announced;
  for (const auto& event : GetParam().events) announced.push_back(event(p).announcement);
  EXPECT_EQ(announced, GetParam().announced);
}

const std::string kRefusal1 = " 1番号が押されましたが 置けません\n別の番号を選んでください";

const AnnouncementCase kAnnouncementCases[] = {
    {"a board put down is announced by its number",
     {[](Played& p) { return p.session.choose(3); }},
     {" 3番号が押されました"}},
    {"a typed number is announced as a pressed one",
     {[](Played& p) { return enter(p, "3"); }},
     {" 3番号が押されました"}},
    {"a refusal is announced alone, both its lines, not the number's message before it",
     {[](Played& p) { return p.session.choose(1); }},
     {kRefusal1}},
    {"the same refusal again is announced again",
     {[](Played& p) { return p.session.choose(1); }, [](Played& p) { return p.session.choose(1); }},
     {kRefusal1, kRefusal1}},
    {"a take-off on an empty frame writes and announces nothing",
     {[](Played& p) { return enter(p, ""); },
      [](Played& p) { return p.session.Form_MouseDown(input::kRightButton, 0, 5000, 5000); }},
     {std::nullopt, std::nullopt}},
    {"the help and the hint announce nothing of the message area",
     {[](Played& p) { return p.session.Form_KeyDown(input::kKeyF1, 0); },
      [](Played& p) { return p.session.Form_KeyDown(input::kKeyF2, 0); },
      [](Played& p) { return p.session.text1_KeyPress('?'); }},
     {std::nullopt, std::nullopt, std::nullopt}},
    {"a tick announces nothing",
     {[](Played& p) { return p.session.Timer1_Timer(); }},
     {std::nullopt}},
    {"a take-off is announced by the board's number",
     {[](Played& p) { return p.session.choose(3); },
      [](Played& p) { return p.session.Form_MouseDown(input::kRightButton, 0, 5000, 5000); }},
     {" 3番号が押されました", " 3番を取り除きました"}},
};

INSTANTIATE_TEST_SUITE_P(Events, Announcements, ::testing::ValuesIn(kAnnouncementCases),
                         support::NameByRule());

// q, Q and F4 end the program; afterwards nothing reaches the game, draws or asks the window.
TEST(Session, EndsAndThenIgnoresEveryEvent) {
  for (const auto& quit : std::vector<std::function<Response(Played&)>>{
           [](Played& p) { return p.session.text1_KeyPress('q'); },
           [](Played& p) { return p.session.text1_KeyPress('Q'); },
           [](Played& p) { return p.session.Form_KeyDown(input::kKeyF4, input::kAltMask); }}) {
    Played p;
    p.session.Form_Load();
    p.session.choose(3);
    EXPECT_TRUE(quit(p).ended);
    EXPECT_TRUE(p.session.ended());
    p.surface.clear();
    p.window.calls.clear();
    for (const Response& r : {p.session.choose(5), p.session.Timer1_Timer(), enter(p, "4"),
                              p.session.Form_KeyDown(input::kKeyF1, 0),
                              p.session.Form_MouseDown(input::kLeftButton, 0, 100, 100)}) {
      EXPECT_TRUE(r.ended);
      EXPECT_FALSE(r.announcement);
      EXPECT_TRUE(r.changed.empty());
    }
    EXPECT_EQ(p.session.state().placed, 1);
    EXPECT_TRUE(p.surface.ops().empty());
    EXPECT_TRUE(p.window.calls.empty());
    EXPECT_TRUE(p.window.boxes.empty());
  }
}

// While the help box is open the game takes no input: a press on a pattern, a key or a typed
// number that arrives meanwhile is lost; the cursor goes on blinking.
TEST(Session, WhileABoxIsOpenOnlyTheTickComesThrough) {
  Played p;
  p.session.Form_Load();
  std::vector<Response> meanwhile;
  p.window.whileBoxOpen = [&] {
    meanwhile.push_back(p.session.choose(3));
    meanwhile.push_back(p.session.Form_KeyDown(input::kKeyF4, 0));
    meanwhile.push_back(enter(p, "3"));
    meanwhile.push_back(p.session.Timer1_Timer());
  };
  const Response help = p.session.Form_KeyDown(input::kKeyF1, 0);
  ASSERT_EQ(meanwhile.size(), 4u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(meanwhile[i].ended);
    EXPECT_TRUE(meanwhile[i].changed.empty());
  }
  EXPECT_FALSE(meanwhile[3].changed.empty());  // the bar
  EXPECT_EQ(p.session.state().placed, 0);
  EXPECT_FALSE(help.ended);
  EXPECT_FALSE(p.session.ended());
  EXPECT_EQ(p.window.boxes.size(), 1u);
}

// What an event drew: a board's cells and the message area for a move, the bar for a tick,
// nothing for the help; the whole drawing again for a redraw.
TEST(Session, TellsWhatEachEventDrew) {
  Played p;
  const gfx::TwipsBox startUp = p.session.Form_Load().changed;
  EXPECT_TRUE(startUp.contains({2000, 500, 15000, 7000}));
  const gfx::TwipsBox bar = p.session.Timer1_Timer().changed;
  EXPECT_FALSE(bar.empty());
  EXPECT_LT(bar.right - bar.left, 400);
  EXPECT_TRUE(p.session.Form_KeyDown(input::kKeyF1, 0).changed.empty());
  const gfx::TwipsBox move = p.session.choose(3).changed;
  EXPECT_TRUE(move.contains(bar));                       // the bar erased, a cell painted over it
  EXPECT_TRUE(move.contains({7000, 500, 15000, 2000}));  // the message area cleared
  p.surface.clear();
  const Response again = p.session.redraw();
  EXPECT_TRUE(again.changed.contains(startUp));
  EXPECT_FALSE(again.announcement);
  EXPECT_GT(p.surface.ops().size(), 100u);
}

// A screen reader's button in the catalogue chooses as a left press on the pattern does: the
// number in Text1 while the game handles it, Text1 empty after.
TEST(Session, ChoosingAPatternIsALeftPressOnIt) {
  Played chosen, pressed;
  chosen.session.Form_Load();
  pressed.session.Form_Load();
  chosen.session.choose(7);
  pressed.session.Form_MouseDown(input::kLeftButton, 0, 2000 + 2100 * 2 + 175, 4400 - 175);
  EXPECT_EQ(chosen.surface.ops(), pressed.surface.ops());
  EXPECT_EQ(chosen.session.state().placed, 1);
  EXPECT_EQ(chosen.window.text, "");
}

// The cursor bar blinks while Timer1 runs: from the load until the frame is complete.
TEST(Session, TheCursorShowsWhileTheTimerRuns) {
  Played p;
  EXPECT_FALSE(p.session.cursorShown());
  p.session.Form_Load();
  EXPECT_TRUE(p.session.cursorShown());
  for (int n : support::kFullGame) p.session.choose(n);
  EXPECT_EQ(p.session.state().placed, 6);
  EXPECT_FALSE(p.session.cursorShown());
  EXPECT_EQ(p.session.message(), "完成おめでとう");
}

// F1..F12 become 112..123; every other key is 0, which no handler tests.
TEST(Session, FunctionKeysHaveTheirCodesAndNoOtherKeyHasOne) {
  const std::vector<std::pair<int, int>> cases = {{1, 112}, {2, 113}, {4, 115}, {12, 123},
                                                  {0, 0},   {13, 0},  {-1, 0},  {112, 0}};
  for (const auto& [n, code] : cases) EXPECT_EQ(input::functionKeyCode(n), code) << "F" << n;
}

}  // namespace
