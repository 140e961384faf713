// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Translating the browser's keys and buttons into the codes the game's handlers take.

export const F1 = 112;
export const F2 = 113;
export const F4 = 115;

// The key code of a key-down: 112..123 for F1..F12, 0 for every key the handler does not test.
export function keyCode(event) {
  const f = /^F([1-9]|1[0-2])$/.exec(event.key);
  return f ? F1 + Number(f[1]) - 1 : 0;
}

// The character code of a key that types a character, as the desktop's text box reports it
// (Enter 13, Backspace 8, Tab 9, Escape 27, Ctrl with a letter its control code, printable
// characters by their first UTF-16 unit), or null for a key that types none: function, arrow
// and Delete keys, Cmd shortcuts, and keys an input method or a touch keyboard is composing with.
export function keyAscii(event) {
  if (event.isComposing || event.keyCode === 229) return null;
  switch (event.key) {
    case 'Enter':
      return 13;
    case 'Backspace':
      return 8;
    case 'Tab':
      return 9;
    case 'Escape':
      return 27;
  }
  if (event.metaKey || [...event.key].length !== 1) return null;
  const code = event.key.charCodeAt(0);
  // Ctrl with Alt is AltGr on Windows, which types the character itself.
  if (event.ctrlKey && !event.altKey && /^[@-_a-z]$/i.test(event.key)) return code & 0x1f;
  return code;
}

// Shift 1, Ctrl 2, Alt 4, added together.
export function shiftState(event) {
  return (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0);
}

// Left 1, right 2, middle 4, from a pointer event's button; 0 for any other button.
export function mouseButton(button) {
  return { 0: 1, 1: 4, 2: 2 }[button] ?? 0;
}
