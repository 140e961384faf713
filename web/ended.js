// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The end of the program in a page: the window closes where the browser lets a script close it (a
// window with nothing to go back to, as an installed app's); elsewhere, in a tab the browser
// keeps, the notice `notice` tells at once over the dimmed drawing that the game has ended and
// how to play again.

// Readies the notice's button, which starts the game anew.
export function readyEndNotice(win, notice) {
  notice.querySelector('button').addEventListener('click', () => win.location.reload());
}

// Ends the page: everything in it but the notice takes no more input, then the window closes or
// the notice shows, with the focus on its button.
export function showEnd(win, notice) {
  for (const element of win.document.body.children) element.inert = element !== notice;
  win.close();
  if (win.closed) return;
  notice.hidden = false;
  notice.querySelector('button').focus();
}
