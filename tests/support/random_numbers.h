// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Random selected numbers for long games: mostly patterns, some take-offs, some strangers.
#pragma once

#include <cmath>
#include <limits>
#include <random>

#include "game/rules.h"

namespace support {

inline game::Number randomNumber(std::mt19937& random) {
  // Twenty equally likely kinds: kinds 0 to 4 each come up once in twenty draws, and the other
  // fifteen, three quarters of all draws, give a plain pattern number.
  const int kind = std::uniform_int_distribution<int>(0, 19)(random);
  // Drawn on every call, whether or not the chosen kind uses it.
  const int pattern = std::uniform_int_distribution<int>(1, 16)(random);
  switch (kind) {
    case 0:
      return std::int16_t{0};
    case 1:
      return static_cast<std::int16_t>(std::uniform_int_distribution<int>(-32768, 32767)(random));
    case 2:
      return std::uniform_real_distribution<double>(-40, 40)(random);
    case 3:
      // A value halfway between two patterns, for example 7.5 when pattern is 7.
      return pattern + 0.5;
    case 4: {
      const double strange[] = {1e300,        -1e300,  std::numeric_limits<double>::infinity(),
                                std::nan(""), 32767.5, -32768.5,
                                65536.0};
      // Picks one of the seven values above, each equally likely.
      return strange[std::uniform_int_distribution<int>(0, 6)(random)];
    }
    default:
      return static_cast<std::int16_t>(pattern);
  }
}

}  // namespace support
