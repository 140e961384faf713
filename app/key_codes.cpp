// Key, modifier and button codes.
#include "app/key_codes.h"

namespace app {

// Turns a Qt key into a code: F1 to F12 become 112 to 123 (F5 gives 112 + 4 = 116), letters and
// digits keep Qt's values, which equal their uppercase ASCII codes, and four named keys give their
// ASCII codes. Any other key gives 0.
int keyCode(const QKeyEvent& event) {
  const int key = event.key();
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return 112 + (key - Qt::Key_F1);
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return key;
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Space:
      return 32;
    default:
      return 0;
  }
}

// Return, Enter, Backspace and Delete are decided before the event's text is read. Any other key
// gives the first UTF-16 unit of its text, or nothing when the text is empty.
std::optional<int> keyAscii(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Delete:
      return std::nullopt;
    default:
      break;
  }
  const QString text = event.text();
  if (text.isEmpty()) return std::nullopt;
  return static_cast<int>(text.front().unicode());
}

// Shift, Control and Alt add bits 1, 2 and 4, so Shift+Alt gives 5. Other modifiers add nothing.
int shiftState(Qt::KeyboardModifiers modifiers) {
  int state = 0;
  if (modifiers & Qt::ShiftModifier) state |= 1;
  if (modifiers & Qt::ControlModifier) state |= 2;
  if (modifiers & Qt::AltModifier) state |= 4;
  return state;
}

// Any button other than left, right or middle gives 0.
int mouseButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return 1;
    case Qt::RightButton:
      return 2;
    case Qt::MiddleButton:
      return 4;
    default:
      return 0;
  }
}

}  // namespace app
