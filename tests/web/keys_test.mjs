// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The browser's keys and buttons become the codes the desktop window hands the game's handlers.
//   node keys_test.mjs PAGE_DIR   (build-web/page, for the codes the build wrote to shared.js)
import assert from 'node:assert/strict';
import { copyFileSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import process from 'node:process';
import { after, test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';

// keys.js is a browser module that imports the build's shared.js. Node reads a .js file as a
// module only inside a package of modules: both go into one made for the test.
const page = process.argv[2];
if (!page) throw new Error('usage: keys_test.mjs PAGE_DIR');
const folder = mkdtempSync(join(tmpdir(), 'radamio-keys-'));
after(() => rmSync(folder, { recursive: true, force: true }));
writeFileSync(join(folder, 'package.json'), '{ "type": "module" }\n');
copyFileSync(fileURLToPath(new URL('../../web/keys.js', import.meta.url)), join(folder, 'keys.js'));
copyFileSync(join(page, 'shared.js'), join(folder, 'shared.js'));
const { keyAscii, keyCode, mouseButton, shiftState } = await import(
  pathToFileURL(join(folder, 'keys.js')).href
);

const key = (k, more = {}) => ({
  key: k,
  keyCode: 0,
  isComposing: false,
  shiftKey: false,
  ctrlKey: false,
  altKey: false,
  metaKey: false,
  ...more,
});

test('function keys have the codes 112 to 123, every other key 0', () => {
  const cases = [
    ['F1', 112],
    ['F2', 113],
    ['F4', 115],
    ['F12', 123],
    ['F13', 0],
    ['F', 0],
    ['1', 0],
    ['Enter', 0],
    ['ArrowLeft', 0],
    ['toString', 0],
    ['__proto__', 0],
  ];
  for (const [k, code] of cases) assert.equal(keyCode(key(k)), code, k);
});

test('a key types the character code the desktop text box reports, or none', () => {
  const cases = [
    ['digit', key('7'), 55],
    ['blank', key(' '), 32],
    ['question mark', key('?', { shiftKey: true }), 63],
    ['q', key('q'), 113],
    ['Q', key('Q', { shiftKey: true }), 81],
    ['Enter', key('Enter'), 13],
    ['Enter with Ctrl', key('Enter', { ctrlKey: true }), 13],
    ['Backspace', key('Backspace'), 8],
    ['Tab', key('Tab'), 9],
    ['Escape', key('Escape'), 27],
    ['full-width digit', key('５'), 0xff15],
    ['Alt with a letter', key('q', { altKey: true }), 113],
    ['Ctrl+Q is a control code, not q', key('q', { ctrlKey: true }), 17],
    ['Ctrl+Shift+Q as well', key('Q', { ctrlKey: true, shiftKey: true }), 17],
    ['Ctrl+[', key('[', { ctrlKey: true }), 27],
    ['AltGr types its character', key('@', { ctrlKey: true, altKey: true }), 64],
    ['Ctrl with a digit', key('1', { ctrlKey: true }), 49],
    ['Cmd shortcut', key('q', { metaKey: true }), null],
    ['Delete', key('Delete'), null],
    ['arrow', key('ArrowLeft'), null],
    ['function key', key('F1'), null],
    ['dead key', key('Dead'), null],
    ['touch keyboard', key('Unidentified', { keyCode: 229 }), null],
    ['input method composing', key('5', { isComposing: true }), null],
    ['input method taking a key', key('5', { keyCode: 229 }), null],
    ['astral character: its first unit', key('😀'), 0xd83d],
  ];
  for (const [name, event, code] of cases) assert.equal(keyAscii(event), code, name);
});

test('modifiers add up to Shift 1, Ctrl 2, Alt 4; Cmd counts for none', () => {
  assert.equal(shiftState(key('a')), 0);
  assert.equal(shiftState(key('a', { shiftKey: true, altKey: true })), 5);
  assert.equal(shiftState(key('a', { shiftKey: true, ctrlKey: true, altKey: true })), 7);
  assert.equal(shiftState(key('a', { metaKey: true })), 0);
});

test('buttons: left 1, right 2, middle 4, others 0', () => {
  const cases = [
    [0, 1],
    [1, 4],
    [2, 2],
    [3, 0],
    [4, 0],
    [-1, 0],
  ];
  for (const [button, code] of cases) assert.equal(mouseButton(button), code, String(button));
});
