// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The input fuzzer: its bytes become a stream of events against the headless game, and after
// every event the game's invariants and the rules the input must keep are checked.
//
// The bytes are read front to back; past the end every value reads as zero. Each event is a
// kind byte (taken modulo 5) and its payload, little-endian:
//   0 key-down:  key code int16, Shift uint8, produces a character uint8 (odd: yes),
//                character code uint16; the character goes to text1_KeyPress and then into the
//                text box, as the real text box applies it
//   1 press:     button int8, Shift uint8, X float32, Y float32 (any bits: NaN, infinities...)
//   2 tick:      nothing; a tick of the cursor, if the timer is on
//   3 Enter:     length uint8, then that many bytes put in the text box before Enter
//   4 selection: form uint8 (even: int16, odd: double), then the value, straight to 繰り返し
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "fakes/fake_window.h"
#include "fakes/recording_surface.h"
#include "game/game.h"
#include "input/codes.h"
#include "input/game_controls.h"
#include "input/help.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "support/invariants.h"
#include "support/text_box.h"

namespace {

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool done() const { return at_ >= size_; }

  template <class T>
  T take() {
    unsigned char buffer[sizeof(T)] = {};
    const std::size_t n = std::min(sizeof(T), size_ - std::min(at_, size_));
    if (n > 0) std::memcpy(buffer, data_ + at_, n);
    at_ += sizeof(T);
    T value;
    std::memcpy(&value, buffer, sizeof(T));
    return value;
  }

  std::string text(std::size_t length) {
    const std::size_t n = std::min(length, size_ - std::min(at_, size_));
    std::string out(reinterpret_cast<const char*>(data_) + std::min(at_, size_), n);
    at_ += length;
    return out;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

[[noreturn]] void broken(const std::string& rule) {
  std::fprintf(stderr, "radamio fuzz: broken rule: %s\n", rule.c_str());
  std::abort();
}

// The game's controls, counting the numbers handed over to the game: the timer, which a hand-over
// switches on, tells nothing when it runs already.
struct CountedControls final : input::Controls {
  explicit CountedControls(input::Controls& inner) : inner(inner) {}

  void 繰り返し(const game::Number& num) override {
    ++handedOver;
    inner.繰り返し(num);
  }
  std::string text1() const override { return inner.text1(); }
  void setText1(std::string_view text) override { inner.setText1(text); }
  void 説明() override { inner.説明(); }
  void showHint() override { inner.showHint(); }

  input::Controls& inner;
  int handedOver = 0;  // since the last check
};

struct Harness {
  fakes::RecordingSurface surface;
  fakes::FakeWindow window;
  game::Game game{surface, window};
  input::GameControls gameControls{game, window};
  CountedControls controls{gameControls};

  int helpBoxes() const {
    int n = 0;
    for (const auto& box : window.boxes) n += box.text == input::helpText();
    return n;
  }
  bool handedOver() const { return controls.handedOver > 0; }

  void keyDown(Bytes& in) {
    const int code = in.take<std::int16_t>();
    const int shift = in.take<std::uint8_t>();
    const bool typed = in.take<std::uint8_t>() & 1;
    const unsigned character = in.take<std::uint16_t>();
    int helps = code == input::kKeyF1;
    bool ends = code == input::kKeyF4;
    input::After after = input::Form_KeyDown(controls, code, shift);
    if (after == input::After::Continue && typed) {
      after = input::text1_KeyPress(controls, static_cast<int>(character));
      helps += character == '?';
      ends = character == 'q' || character == 'Q';
    }
    if ((after == input::After::EndProgram) != ends)
      broken("the program ends for F4, q and Q only");
    if (helpBoxes() != helps) broken("the help opens for F1 and ? only");
    expectEmptyAfterHandOver();
    if (after == input::After::Continue && typed) support::apply(window.text, character);
  }

  void press(Bytes& in) {
    const int button = in.take<std::int8_t>();
    const int shift = in.take<std::uint8_t>();
    const float x = in.take<float>();
    const float y = in.take<float>();
    input::Form_MouseDown(controls, game.state().geo, button, shift, x, y);
    const bool corner = button == input::kLeftButton && y < 500 && x < 3000;
    if (helpBoxes() != (corner ? 1 : 0))
      broken("the help opens for a left press in the corner only");
    expectEmptyAfterHandOver();
  }

  void tick() {
    if (window.timerOn) game.cursor().Timer1_Timer();
  }

  void enter(Bytes& in) {
    window.text = in.text(in.take<std::uint8_t>());
    if (input::text1_KeyPress(controls, input::kEnter) != input::After::Continue)
      broken("Enter never ends the program");
    if (!handedOver()) broken("Enter always hands a number over");
    expectEmptyAfterHandOver();
  }

  void select(Bytes& in) {
    if (in.take<std::uint8_t>() & 1) {
      game.繰り返し(in.take<double>());
    } else {
      game.繰り返し(in.take<std::int16_t>());
    }
  }

  void expectEmptyAfterHandOver() const {
    if (handedOver() && !window.text.empty()) broken("a hand-over leaves Text1 empty");
  }

  // The rules every event keeps; then forgets what the event drew and asked.
  void check() {
    const std::string state = support::checkInvariants(game);
    if (!state.empty()) broken(state);
    if (game.state().placed < 6 && !window.timerOn) broken("the timer runs below six boards");
    for (const fakes::DrawOp& op : surface.ops()) {
      if (!std::isfinite(op.x1) || !std::isfinite(op.y1) || !std::isfinite(op.x2) ||
          !std::isfinite(op.y2))
        broken("a drawing coordinate is not finite: " + fakes::describe(op));
    }
    surface.clear();
    window.calls.clear();
    controls.handedOver = 0;
    window.boxes.clear();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Harness h;
  h.game.Form_Load();
  h.check();
  Bytes in(data, size);
  while (!in.done()) {
    switch (in.take<std::uint8_t>() % 5) {
      case 0:
        h.keyDown(in);
        break;
      case 1:
        h.press(in);
        break;
      case 2:
        h.tick();
        break;
      case 3:
        h.enter(in);
        break;
      default:
        h.select(in);
        break;
    }
    h.check();
  }
  return 0;
}
