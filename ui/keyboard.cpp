// Key preview and number entry.
#include "ui/keyboard.h"

#include "ui/help.h"
#include "ui/number_entry.h"

namespace ui {

After Form_KeyDown(game::Game& g, int KeyCode, int /*Shift*/) {
  if (KeyCode == kKeyF1) 説明(g.window());
  if (KeyCode == kKeyF4) return After::EndProgram;
  return After::Continue;
}

namespace {

constexpr game::Number kTakeOff = std::int16_t{0};

// Enter: true if the entry was numeric, which ends the key's handling there.
bool enter(game::Game& g) {
  const auto value = numericValue(g.window().text1());
  g.繰り返し(value ? game::Number{*value} : kTakeOff);
  g.window().setText1("");
  return value.has_value();
}

}  // namespace

After text1_KeyPress(game::Game& g, int KeyAscii) {
  if (KeyAscii == kEnter && enter(g)) return After::Continue;
  if (KeyAscii == '?') 説明(g.window());
  if (KeyAscii == 'q' || KeyAscii == 'Q') return After::EndProgram;
  // The handler sees the text as it was before this key, so a blank typed into an empty box
  // does nothing yet; the key after it takes the last board off.
  if (g.window().text1() == " ") {
    g.繰り返し(kTakeOff);
    g.window().setText1("");
  }
  return After::Continue;
}

}  // namespace ui
