// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The checked types stop the program on an out-of-range use, run as WebAssembly, where no death
// test can run (there is no child process): one case a run, named by the one argument. A case
// makes the last use still in range, then the first one out of it, which must stop the program
// with its message; a case that returns has failed, and says how.
#include <cstdio>
#include <string_view>

#include "game/catalogue.h"
#include "game/checked.h"
#include "game/rules.h"
#include "game/state.h"

namespace {

const char* indexOutsideTheBounds() {
  game::GameState s;
  if (s.board(9, 4) != 0) return "the last declared slot is not usable";
  (void)s.board(10, 0);
  return "an index outside the bounds did not stop the program";
}

const char* sixteenBitOverflow() {
  if (game::add(32766, 1) != 32767) return "32766 + 1 is not 32767";
  (void)game::add(32767, 1);
  return "32767 + 1 did not stop the program";
}

const char* fieldOutsideTheText() {
  if (game::fieldValue("-2", 1) != -2) return "the last whole field does not read";
  (void)game::fieldValue("-2", 2);
  return "a field outside its text did not stop the program";
}

const char* liftFromAnEmptyFrame() {
  game::GameState s;
  s.placed = 1;
  s.hn(0) = 1;
  s.pcol(1) = 1;
  game::lift(s);
  if (s.placed != 0) return "the last board did not come off";
  game::lift(s);
  return "a take-off from an empty frame did not stop the program";
}

struct Case {
  std::string_view name;
  const char* (*run)();
};

constexpr Case kCases[] = {
    {"index", indexOutsideTheBounds},
    {"overflow", sixteenBitOverflow},
    {"field", fieldOutsideTheText},
    {"lift", liftFromAnEmptyFrame},
};

}  // namespace

int main(int argc, char** argv) {
  for (const Case& c : kCases) {
    if (argc == 2 && c.name == argv[1]) {
      std::fprintf(stderr, "checked_stops %s: %s\n", argv[1], c.run());
      return 1;
    }
  }
  std::fprintf(stderr, "usage: checked_stops index|overflow|field|lift\n");
  return 2;
}
