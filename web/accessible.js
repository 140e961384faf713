// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// What the page offers screen readers besides Text1: the frame as a table and the catalogue as
// buttons, in the game's own words from its module; the live region the messages are announced
// in; and the message box, opened so that it is read once.

import { DRAWN } from './shared.js';

const utf8 = new TextDecoder();

// Chromium hands what changed in the page to screen readers in batches, some 150 ms apart: a
// change made this long after a message reaches Orca after the message.
const RENEWAL_MS = 200;

// Puts an element at a box in twips, [left, top, right, bottom], as shares of the drawing, which
// its container covers.
const place = (element, [left, top, right, bottom]) => {
  element.style.left = `${(100 * left) / DRAWN.right}%`;
  element.style.top = `${(100 * top) / DRAWN.bottom}%`;
  element.style.width = `${(100 * (right - left)) / DRAWN.right}%`;
  element.style.height = `${(100 * (bottom - top)) / DRAWN.bottom}%`;
};

// What the game's module says and where, read from its memory: the words of an entry point that
// returns their length, a box one returns a pointer to, and the words of every row, column or
// pattern, numbered from 1, that an entry point gives.
const reader = (exports) => {
  const words = (length) =>
    utf8.decode(new Uint8Array(exports.memory.buffer, exports.words(), length));
  const all = (entry) => {
    const found = [];
    for (let i = 1, length; (length = entry(i)); ++i) found.push(words(length));
    return found;
  };
  const box = (pointer) => [...new Float64Array(exports.memory.buffer, pointer, 4)];
  return { words, all, box };
};

const element = (doc, name, text) => {
  const made = doc.createElement(name);
  made.textContent = text;
  return made;
};

// The frame as a table named as the module names it, under a row and beside a column of headers
// naming its columns and rows, over the frame's cells: the headers lie above and left of them.
// Returns the table, its cells row by row, and the side of a square in twips.
const frameTable = (doc, exports, read) => {
  const header = (text, scope) => {
    const th = element(doc, 'th', text);
    th.scope = scope;
    return th;
  };
  const columns = read.all(exports.columnWords);
  const rows = read.all(exports.rowWords);
  const table = doc.createElement('table');
  table.setAttribute('aria-label', read.words(exports.frameName()));
  table
    .createTHead()
    .insertRow()
    .append(doc.createElement('td'), ...columns.map((text) => header(text, 'col')));
  const cells = [];
  const body = table.createTBody();
  for (const text of rows) {
    const tr = body.insertRow();
    tr.append(header(text, 'row'));
    for (const _ of columns) cells.push(tr.insertCell());
  }
  const first = read.box(exports.cellBox(1, 1));
  const last = read.box(exports.cellBox(columns.length, rows.length));
  const square = first[2] - first[0];
  place(table, [first[0] - square, first[1] - square, last[2], last[3]]);
  return { table, cells, square };
};

// The catalogue as buttons named and described as the module names and describes the patterns,
// each over its pattern's anchor cell. They take no focus, as the window's, so that pressing one
// leaves the focus in Text1; pressing one calls `choose(n)`.
const catalogueButtons = (doc, exports, read, choose) =>
  read.all(exports.patternName).map((name, i) => {
    const button = element(doc, 'div', name);
    button.setAttribute('role', 'button');
    button.setAttribute('aria-description', read.words(exports.patternWords(i + 1)));
    place(button, read.box(exports.patternBox(i + 1)));
    button.addEventListener('click', () => choose(i + 1));
    return button;
  });

// Fills `layer` with the frame as the table 枠, whose cells say what lies on them and where the
// cursor blinks, and the catalogue as the buttons 1番 to 16番, described by colour and squares, in
// the order the window gives them, all in the words of `exports`, the game's module, after its
// load event. The layer lies over `canvas`, unseen, and takes no presses. Pressing a button calls
// `choose(n)`. Returns a function that makes the cells say what they say now.
export function describeGame(layer, canvas, exports, choose) {
  const doc = layer.ownerDocument;
  const read = reader(exports);
  const { table, cells, square } = frameTable(doc, exports, read);
  layer.replaceChildren(table, ...catalogueButtons(doc, exports, read, choose));

  // The canvas holds one device pixel more than the drawing reaches: its last row and column are
  // the drawing's edges. A table stretched to a height shares it out unevenly: each row is given
  // a square's.
  const follow = () => {
    const r = canvas.getBoundingClientRect();
    const height = (r.height * (canvas.height - 1)) / canvas.height;
    layer.style.left = `${r.left}px`;
    layer.style.top = `${r.top}px`;
    layer.style.width = `${(r.width * (canvas.width - 1)) / canvas.width}px`;
    layer.style.height = `${height}px`;
    for (const tr of table.rows) tr.style.height = `${(height * square) / DRAWN.bottom}px`;
  };
  new ResizeObserver(follow).observe(canvas);

  let said = '';
  const update = () => {
    const words = read.words(exports.frameWords());
    if (words === said) return;
    said = words;
    words.split('\n').forEach((text, i) => {
      if (cells[i].textContent !== text) cells[i].textContent = text;
    });
  };
  update();
  return update;
}

// The live region over the message area, `area`: returns announce(message), after which it holds
// the message alone. Each message goes into a polite live region of its own that was in the page
// before it, and the one that held the last leaves. Orca takes a message equal to the last it
// announced for the same one reported twice and drops it, unless the page's structure outside
// its live regions changed in between: the region that leaves is that change, and the region
// that waits for the next message is made anew a moment later, in case Orca heard of the first
// change before the message.
export function liveRegion(area) {
  const doc = area.ownerDocument;
  const region = () => {
    const made = doc.createElement('div');
    made.setAttribute('aria-live', 'polite');
    return made;
  };
  let shown = null;
  let next = area.querySelector('[aria-live]') ?? area.appendChild(region());
  let renewal = 0;
  const renew = () => {
    const made = region();
    next.replaceWith(made);
    next = made;
  };
  return (message) => {
    const p = doc.createElement('p');
    p.textContent = message;
    next.replaceChildren(p);
    shown?.remove();
    shown = next;
    next = area.appendChild(region());
    doc.defaultView.clearTimeout(renewal);
    renewal = doc.defaultView.setTimeout(renew, RENEWAL_MS);
  };
}

// Makes `box` the page's message box, a dialog named by its title and described by its text:
// returns show(), which opens it with the focus on its OK button. It opens in place rather than as
// a modal dialog in the top layer, which Chromium reports as added twice while the rest of the
// page, made inert, leaves and comes back: Orca read such a box twice and the live region again
// when it closed. So the box keeps the focus itself while it is open, and Escape closes it too.
// It lies in a region marked aria-live="off": its changes are never announced as they happen, it
// is read once as the focus enters it, and Orca leaves it alone as it closes; without that, Orca
// would follow the caret back into Text1 unannounced, staying in browse mode, and take the focus
// returning there for no move at all.
export function messageBox(box) {
  const ok = box.querySelector('button');
  box.ownerDocument.addEventListener('focusin', (event) => {
    if (box.open && !box.contains(event.target)) ok.focus();
  });
  box.addEventListener('keydown', (event) => {
    if (event.key !== 'Escape') return;
    event.preventDefault();
    box.close();
  });
  return () => {
    box.show();
    ok.focus();
  };
}
