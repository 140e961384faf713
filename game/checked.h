// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The game state's number types: checked 16-bit arithmetic and bounds-checked fixed arrays.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace game {

// An impossible state: the game's invariants keep every index and every 16-bit sum in range,
// so reaching this is a programming error. It stops loudly rather than corrupting memory.
[[noreturn]] inline void broken(const char* what, long value) {
  std::fprintf(stderr, "radamio: internal error: %s (%ld)\n", what, value);
  std::abort();
}

inline std::int16_t narrow16(long v) {
  if (v < INT16_MIN || v > INT16_MAX) broken("16-bit overflow", v);
  return static_cast<std::int16_t>(v);
}

inline std::int16_t add(std::int16_t a, std::int16_t b) { return narrow16(long{a} + b); }
inline std::int16_t sub(std::int16_t a, std::int16_t b) { return narrow16(long{a} - b); }
inline std::int16_t mul(std::int16_t a, std::int16_t b) { return narrow16(long{a} * b); }

// A one-dimensional array with bounds 0..Hi, as declared; unused slots keep their start value.
template <class T, int Hi>
class Array {
 public:
  T& operator()(int i) { return v_[index(i)]; }
  const T& operator()(int i) const { return v_[index(i)]; }

 private:
  static std::size_t index(int i) {
    if (i < 0 || i > Hi) broken("array index out of bounds", i);
    return static_cast<std::size_t>(i);
  }
  std::array<T, Hi + 1> v_{};
};

// A two-dimensional array with bounds 0..Hi1 and 0..Hi2.
template <class T, int Hi1, int Hi2>
class Grid {
 public:
  T& operator()(int i, int j) { return v_[index(i, j)]; }
  const T& operator()(int i, int j) const { return v_[index(i, j)]; }

 private:
  static std::size_t index(int i, int j) {
    if (i < 0 || i > Hi1) broken("grid column out of bounds", i);
    if (j < 0 || j > Hi2) broken("grid row out of bounds", j);
    return static_cast<std::size_t>(i * (Hi2 + 1) + j);
  }
  std::array<T, (Hi1 + 1) * (Hi2 + 1)> v_{};
};

}  // namespace game
