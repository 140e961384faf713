// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Where the keyboard's focus may go. As in the window, Text1 is the page's one tab stop, with the
// touch bar's buttons where that bar shows; a press anywhere gives Text1 the focus back; an open
// dialog keeps the focus until it closes.

// Keeps the focus in the page `doc`: on Text1 and `barButtons()` (touch.js's bar), or inside the
// open dialog among `dialogs` (each with one button), whose own handlers give it back.
export function keepFocus(doc, text1, barButtons, dialogs) {
  const openDialog = () => dialogs.find((d) => (d.localName === 'dialog' ? d.open : !d.hidden));
  doc.addEventListener(
    'keydown',
    (event) => {
      if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey) return;
      event.preventDefault();
      const dialog = openDialog();
      if (dialog) return dialog.querySelector('button').focus();
      const stops = [text1, ...barButtons()];
      const at = stops.indexOf(event.target);
      const step = event.shiftKey ? -1 : 1;
      stops[at < 0 ? 0 : (at + step + stops.length) % stops.length].focus({ preventScroll: true });
    },
    true,
  );
  // A press outside Text1 leaves the focus where it was, then gives it to Text1; a press in a
  // dialog leaves it on the dialog's button.
  doc.addEventListener('mousedown', (event) => {
    if (event.target !== text1 && !event.target.closest?.('button')) event.preventDefault();
  });
  doc.addEventListener('pointerdown', (event) => {
    if (!openDialog() && event.target !== text1) text1.focus({ preventScroll: true });
  });
}
