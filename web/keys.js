// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Translating the browser's keys and buttons into the codes the game's handlers take.

import { ALT_MASK, BACKSPACE, CTRL_MASK, ENTER, FUNCTION_KEYS, SHIFT_MASK } from './shared.js';
import { LEFT_BUTTON, MIDDLE_BUTTON, RIGHT_BUTTON } from './shared.js';

// The key code of a key-down: F1 to F12 have theirs, every key the handler does not test 0.
export function keyCode(event) {
  return Object.hasOwn(FUNCTION_KEYS, event.key) ? FUNCTION_KEYS[event.key] : 0;
}

// The characters of keys that type a control character. Tab and Escape type theirs, which no
// handler tests.
const CONTROL_CHARACTERS = { Enter: ENTER, Backspace: BACKSPACE, Tab: 9, Escape: 27 };

// The character code of a key that types a character, as the desktop's text box reports it
// (Enter, Backspace, Tab and Escape their control characters, Ctrl with a letter its control
// code, printable characters by their first UTF-16 unit), or null for a key that types none:
// function, arrow and Delete keys, Cmd shortcuts, and keys an input method or a touch keyboard is
// composing with.
export function keyAscii(event) {
  if (event.isComposing || event.keyCode === 229) return null;
  if (Object.hasOwn(CONTROL_CHARACTERS, event.key)) return CONTROL_CHARACTERS[event.key];
  if (event.metaKey || [...event.key].length !== 1) return null;
  const code = event.key.charCodeAt(0);
  // Ctrl with Alt is AltGr on Windows, which types the character itself.
  if (event.ctrlKey && !event.altKey && /^[@-_a-z]$/i.test(event.key)) return code & 0x1f;
  return code;
}

// The modifiers held, as the handlers' masks added together.
export function shiftState(event) {
  return (
    (event.shiftKey ? SHIFT_MASK : 0) | (event.ctrlKey ? CTRL_MASK : 0) | (event.altKey ? ALT_MASK : 0)
  );
}

// The game's button code of a pointer event's button, the main, middle or secondary one; 0 for
// any other button.
export function mouseButton(button) {
  return { 0: LEFT_BUTTON, 1: MIDDLE_BUTTON, 2: RIGHT_BUTTON }[button] ?? 0;
}
