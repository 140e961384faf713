// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// What the game and its input handling need from the window, apart from drawing.
#pragma once

#include <string>
#include <string_view>

namespace game {

// The Qt window implements it; tests use a recording fake.
class WindowServices {
 public:
  virtual ~WindowServices() = default;

  virtual void show() = 0;
  virtual void maximise() = 0;
  virtual void beep() = 0;
  virtual void setTimerInterval(int milliseconds) = 0;
  virtual void setTimerEnabled(bool on) = 0;
  // The text of the text box Text1, as UTF-8.
  virtual std::string text1() const = 0;
  virtual void setText1(std::string_view text) = 0;
  // Shows a modal message box with one OK button and returns once the player has closed it.
  // Lines of `text` are separated by a carriage return.
  virtual void messageBox(std::string_view title, std::string_view text) = 0;
};

}  // namespace game
