// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The two-line message area at the top right of the window.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "gfx/drawing.h"

namespace feedback {

// The area, in twips: nothing else is ever drawn inside it.
inline constexpr float kMessageLeft = 7000;
inline constexpr float kMessageTop = 500;
inline constexpr float kMessageRight = 15000;
inline constexpr float kMessageBottom = 2000;

// Sizes in points: most messages, the congratulation, and the size left in force between them.
inline constexpr std::int16_t kMessageSize = 12;
inline constexpr std::int16_t kCongratulationSize = 20;
inline constexpr double kSizeBetweenMessages = 11;

// The area on the surface, and the two lines it shows now, for whoever reads them out.
class MessageArea {
 public:
  explicit MessageArea(gfx::Drawing& d) : d_(d) {}

  // Clears the area and writes message1 at its top-left and message2 one line lower, both at
  // `mysize` points. Leaves the font at kSizeBetweenMessages and the pen after message2.
  void mymessage(std::string_view message1, std::string_view message2, std::int16_t mysize);

  // The lines written last; both empty before the first message.
  const std::string& line1() const { return line1_; }
  const std::string& line2() const { return line2_; }
  // How many messages have been written: it changes with every message, even a repeated one.
  unsigned long written() const { return written_; }

 private:
  gfx::Drawing& d_;
  std::string line1_;
  std::string line2_;
  unsigned long written_ = 0;
};

}  // namespace feedback
