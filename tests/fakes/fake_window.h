// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// A window-services fake that records what the game asked of the window.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/window_services.h"

namespace fakes {

struct FakeWindow final : game::WindowServices {
  void show() override { record("show"); }
  void maximise() override { record("maximise"); }
  void beep() override { ++beeps; }
  void startTimer(int milliseconds) override {
    interval = milliseconds;
    timerOn = true;
    record("timer start " + std::to_string(milliseconds));
  }
  void stopTimer() override {
    timerOn = false;
    record("timer stop");
  }
  std::string text1() const override { return text; }
  void setText1(std::string_view t) override { text = std::string(t); }
  void messageBox(std::string_view title, std::string_view message) override {
    boxes.push_back({std::string(title), std::string(message), text});
    if (whileBoxOpen) whileBoxOpen();
  }

  struct Box {
    std::string title, text, text1WhileOpen;
  };

  void record(std::string call) {
    if (stamp) call += " @" + stamp();
    calls.push_back(std::move(call));
  }

  std::vector<std::string> calls;
  std::function<std::string()> stamp;  // when set, appended to every recorded call
  std::vector<Box> boxes;
  std::function<void()> whileBoxOpen;
  std::string text;
  int beeps = 0;
  int interval = 0;
  bool timerOn = false;
};

}  // namespace fakes
