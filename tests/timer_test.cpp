// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Timer1's settings: switching on a running timer leaves its period alone; a new interval takes
// effect at once on a running timer; switching off stops it, once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fakes/fake_window.h"
#include "game/timer.h"
#include "support/case_name.h"

namespace {

struct TimerCase {
  const char* rule;
  std::function<void(game::Timer1&)> settings;
  std::vector<std::string> calls;  // what reached the window's timer
};

void PrintTo(const TimerCase& c, std::ostream* os) { *os << c.rule; }

class Timer : public ::testing::TestWithParam<TimerCase> {};

TEST_P(Timer, ReachesTheWindowOnlyWhenItsPeriodChanges) {
  fakes::FakeWindow window;
  game::Timer1 timer(window);
  GetParam().settings(timer);
  EXPECT_EQ(window.calls, GetParam().calls);
}

const TimerCase kCases[] = {
    {"an interval set while off waits for the switch",
     [](game::Timer1& t) { t.setInterval(500); },
     {}},
    {"switched on, it starts with its interval",
     [](game::Timer1& t) {
       t.setInterval(500);
       t.setEnabled(true);
     },
     {"timer start 500"}},
    {"switched on again while it runs, it keeps its period",
     [](game::Timer1& t) {
       t.setInterval(500);
       t.setEnabled(true);
       t.setEnabled(true);
       t.setEnabled(true);
     },
     {"timer start 500"}},
    {"a new interval while it runs restarts it with that",
     [](game::Timer1& t) {
       t.setInterval(500);
       t.setEnabled(true);
       t.setInterval(250);
     },
     {"timer start 500", "timer start 250"}},
    {"switched off twice, it stops once; on again, it starts anew",
     [](game::Timer1& t) {
       t.setInterval(500);
       t.setEnabled(true);
       t.setEnabled(false);
       t.setEnabled(false);
       t.setEnabled(true);
     },
     {"timer start 500", "timer stop", "timer start 500"}},
};

INSTANTIATE_TEST_SUITE_P(Settings, Timer, ::testing::ValuesIn(kCases), support::NameByRule());

}  // namespace
