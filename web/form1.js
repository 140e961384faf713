// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The game's window in the page: the canvas as its drawing surface, Text1, Timer1, the message
// box, the beep and the live region, given to the game's WebAssembly module, and the page's
// events handed to its handlers.

import { describeGame, liveRegion, messageBox } from './accessible.js';
import { readyEndNotice, showEnd } from './ended.js';
import { keepFocus } from './focus.js';
import { keyAscii, keyCode, mouseButton, shiftState } from './keys.js';
import { BACKSPACE, F1, F2, F4, LEFT_BUTTON, RIGHT_BUTTON } from './shared.js';
import { TEXT1, WINDOW_FACES } from './shared.js';
import { touchBar, watchTouches } from './touch.js';
import { fitToViewport } from './viewport.js';

const utf8 = new TextEncoder();
const text = new TextDecoder();

// Opens the game in `doc`, whose elements are the page's: #form1 (the drawing area, holding the
// canvas #surface), #Text1, #messages (the live region), #described (what screen readers find of
// the frame and the catalogue), #box (the message box), #bar (the touch bar) and #ended (the
// notice that the game has ended). Resolves once the start-up has been drawn, with the module's
// exports.
export async function startForm1(doc, wasmUrl) {
  const win = doc.defaultView;
  const form = doc.getElementById('form1');
  const canvas = doc.getElementById('surface');
  const text1 = doc.getElementById('Text1');
  const live = doc.getElementById('messages');
  const box = doc.getElementById('box');
  const notice = doc.getElementById('ended');
  // Kept in memory rather than on the graphics card, where a reset would clear it: the game
  // draws what it drew again only for another scale.
  const g = canvas.getContext('2d', { alpha: false, willReadFrequently: true });
  text1.style.fontFamily = WINDOW_FACES;
  text1.setAttribute('aria-label', TEXT1.name);
  text1.style.visibility = 'visible';

  let exports = null;
  let memory = null;
  let describe = null; // updates the frame for screen readers, once the game is loaded
  let stopped = false; // the program has ended, or failed: the page takes no more input
  const bytes = (pointer, length) => new Uint8Array(memory.buffer, pointer, length);
  const string = (pointer, length) => text.decode(bytes(pointer, length));

  // The surface. Boxes come in whole device pixels; text is drawn at device size with the
  // baseline one ascent below the given top, the ascent and the line height measured once a
  // size in CSS pixels, so the layout is the same at every device pixel ratio. Setting the
  // context's font or colour costs more than drawing: each is set only when it changes.
  let ratio = 1;
  let pixelsPerPoint = 1;
  const colours = new Map();
  const sizes = new Map();
  let points = null;
  let font = '';
  let fillStyle = '';
  const useFont = (css) => {
    if (css !== font) g.font = font = css;
  };
  const useColour = (rgb) => {
    let css = colours.get(rgb);
    if (!css) colours.set(rgb, (css = '#' + rgb.toString(16).padStart(6, '0')));
    if (css !== fillStyle) g.fillStyle = fillStyle = css;
  };
  // A size is measured when something is written in it: the size set after every message is
  // never written in.
  const sized = () => {
    let s = sizes.get(points);
    if (!s) {
      const css = points * pixelsPerPoint;
      useFont(`${css}px ${WINDOW_FACES}`);
      const m = g.measureText('置');
      s = {
        font: `${css * ratio}px ${WINDOW_FACES}`,
        ascent: m.fontBoundingBoxAscent,
        lineHeight: m.fontBoundingBoxAscent + m.fontBoundingBoxDescent,
        widths: new Map(), // of the lines written, which the game writes again and again
      };
      sizes.set(points, s);
    }
    return s;
  };
  const surface = {
    canvas(width, height, deviceRatio, cssPixelsPerPoint) {
      ratio = deviceRatio;
      pixelsPerPoint = cssPixelsPerPoint;
      sizes.clear();
      canvas.width = width;
      canvas.height = height;
      canvas.style.width = `${width / ratio}px`;
      canvas.style.height = `${height / ratio}px`;
      font = fillStyle = ''; // a canvas given a size forgets its context's settings
    },
    fill(x, y, width, height, rgb) {
      useColour(rgb);
      g.fillRect(x, y, width, height);
    },
    text(x, y, pointer, length, rgb) {
      const s = sized();
      const line = string(pointer, length);
      useFont(s.font);
      useColour(rgb);
      g.fillText(line, x, y + s.ascent * ratio);
      let width = s.widths.get(line);
      if (width === undefined) {
        if (s.widths.size >= 256) s.widths.clear();
        s.widths.set(line, (width = g.measureText(line).width));
      }
      return width;
    },
    font(size) {
      points = size;
    },
    lineHeight: () => sized().lineHeight,
  };

  // Timer1's ticks.
  let timer = null;
  const stopTimer = () => {
    if (timer !== null) win.clearInterval(timer);
    timer = null;
  };
  const startTimer = (milliseconds) => {
    stopTimer();
    timer = win.setInterval(() => call(() => exports.tick()), milliseconds);
  };

  // The message box: a modal dialog, one at a time in the order they were asked for. Text1
  // gets the focus back with its caret where it was.
  const openBox = messageBox(box);
  const boxes = [];
  let opened = 0; // dialogs asked for since the page opened
  let caret = [0, 0];
  const keepCaret = () => {
    caret = [text1.selectionStart, text1.selectionEnd];
  };
  const showBox = () => {
    keepCaret();
    const [title, message] = boxes[0];
    box.querySelector('h1').textContent = title;
    const lines = box.querySelector('p');
    lines.replaceChildren(
      ...message.split('\r').map((line) => {
        const span = doc.createElement('span');
        span.textContent = line;
        return span;
      }),
    );
    openBox();
  };
  box.querySelector('button').addEventListener('click', () => box.close());
  box.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') {
      event.preventDefault();
      box.close();
    }
  });
  box.addEventListener('close', () => {
    boxes.shift();
    if (boxes.length) {
      showBox();
    } else {
      text1.focus({ preventScroll: true });
      text1.setSelectionRange(...caret);
    }
  });

  // What a handler does to Text1 reaches the page when it returns, as on the desktop: only the
  // last text of Text1 shows.
  let text1Value = null;
  const publish = () => {
    if (text1Value !== null && text1Value !== text1.value) text1.value = text1Value;
    text1Value = null;
  };
  const announce = liveRegion(live);

  let audio = null;
  const beep = () => {
    try {
      audio ??= new win.AudioContext();
      const now = audio.currentTime;
      const tone = audio.createOscillator();
      const volume = audio.createGain();
      tone.frequency.value = 880;
      volume.gain.setValueAtTime(0.2, now);
      volume.gain.exponentialRampToValueAtTime(0.001, now + 0.15);
      tone.connect(volume).connect(audio.destination);
      tone.start(now);
      tone.stop(now + 0.15);
    } catch (error) {
      console.warn('no beep:', error);
    }
  };

  const page = {
    ...surface,
    startTimer,
    stopTimer,
    beep,
    text1(pointer, capacity) {
      const value = utf8.encode(text1Value ?? text1.value);
      if (value.length <= capacity) bytes(pointer, value.length).set(value);
      return value.length;
    },
    setText1(pointer, length) {
      text1Value = string(pointer, length);
    },
    messageBox(titlePointer, titleLength, pointer, length) {
      boxes.push([string(titlePointer, titleLength), string(pointer, length)]);
      ++opened;
      if (boxes.length === 1) showBox();
    },
    announce(pointer, length) {
      announce(string(pointer, length));
    },
  };

  // The module needs a few system calls for its error output, and no others.
  const system = {
    fd_write(fd, iovs, count, written) {
      const view = new DataView(memory.buffer);
      let out = '';
      let total = 0;
      for (let i = 0; i < count; ++i) {
        const pointer = view.getUint32(iovs + 8 * i, true);
        const length = view.getUint32(iovs + 8 * i + 4, true);
        out += string(pointer, length);
        total += length;
      }
      view.setUint32(written, total, true);
      (fd === 2 ? console.error : console.log)(out);
      return 0;
    },
  };
  const ENOSYS = 52;
  const wasi = new Proxy(system, { get: (calls, name) => calls[name] ?? (() => ENOSYS) });

  // Ending the program: the game stops where it stands, with no timer and no input, and the
  // window closes or tells that it has ended.
  const end = () => {
    stopped = true;
    stopTimer();
    boxes.length = 0;
    if (box.open) box.close();
    showEnd(win, notice);
  };

  // Runs one of the module's entry points and ends the program when it answers that the
  // program has ended, or fails. Returns whether it has.
  const call = (entry) => {
    if (stopped) return true;
    let ended = true;
    try {
      ended = entry() !== 0;
    } catch (error) {
      console.error(error);
    } finally {
      publish();
      describe?.();
    }
    if (ended) end();
    return ended;
  };

  const response = await win.fetch(wasmUrl);
  const imports = { page, wasi_snapshot_preview1: wasi };
  const { instance } = (response.headers.get('Content-Type') ?? '').startsWith('application/wasm')
    ? await WebAssembly.instantiateStreaming(response, imports)
    : await WebAssembly.instantiate(await response.arrayBuffer(), imports);
  exports = instance.exports;
  memory = exports.memory;
  exports._initialize?.();

  // Touch players' bar, the fit to the viewport and the one tab stop, around the load event.
  const press = (button, shift, x, y) => call(() => exports.mouseDown(button, shift, x, y));
  const bar = touchBar(win, doc.getElementById('bar'), text1, {
    help: () => call(() => exports.keyDown(F1, 0)),
    hint: () => call(() => exports.keyDown(F2, 0)),
    takeOff: () => press(RIGHT_BUTTON, 0, 0, 0),
  });
  const fit = fitToViewport(win, { text1, live, bar });
  keepFocus(doc, text1, bar.buttons, [box, notice]);
  readyEndNotice(win, notice);
  text1.focus({ preventScroll: true });
  call(() => exports.load(fit.now.ratio, fit.now.scale));
  fit.watch((ratio, scale) => call(() => exports.redraw(ratio, scale)));
  describe = describeGame(doc.getElementById('described'), canvas, exports, (n) => {
    if (!box.open) call(() => exports.choose(n));
  });

  // Keys: the window's key preview first, then Text1's key press for a key that types a
  // character. Text1 has the keyboard whenever the game has it.
  const typed = (ascii, event) => {
    const before = opened;
    if (call(() => exports.keyPress(ascii))) return event.preventDefault();
    // A dialog took the focus from Text1: the character goes where it would have gone once the
    // dialog was closed, and nothing can change Text1 meanwhile.
    if (opened !== before && ascii >= 32 && !event.ctrlKey) {
      event.preventDefault();
      text1.setRangeText(String.fromCharCode(ascii), ...caret, 'end');
      keepCaret();
    }
  };
  let softKey = false; // the last key came from a touch keyboard, which names no key
  win.addEventListener(
    'keydown',
    (event) => {
      if (stopped) return;
      const code = keyCode(event);
      // The browser's own use of the game's keys (F1 opens its help).
      if (code === F1 || code === F2 || code === F4) event.preventDefault();
      if (box.open || bar.ownsKey(event)) return;
      if (doc.activeElement !== text1) text1.focus({ preventScroll: true });
      if (call(() => exports.keyDown(code, shiftState(event)))) return event.preventDefault();
      softKey = event.key === 'Unidentified' && !event.isComposing;
      const ascii = keyAscii(event);
      if (ascii !== null) typed(ascii, event);
    },
    true,
  );
  // A touch keyboard tells its characters only as they go in. What an input method commits
  // goes in without a key press, as on the desktop.
  text1.addEventListener('beforeinput', (event) => {
    if (!softKey || event.isComposing || stopped) return;
    softKey = false;
    if (event.inputType === 'insertText' && event.data) {
      event.preventDefault();
      for (const character of event.data) {
        typed(character.charCodeAt(0), event);
        if (stopped) return;
        if (box.open) continue;
        text1.setRangeText(character, text1.selectionStart, text1.selectionEnd, 'end');
      }
    } else if (event.inputType === 'deleteContentBackward') {
      const value = text1.value;
      typed(BACKSPACE, event);
      if (text1.value !== value) event.preventDefault();
    }
  });
  text1.addEventListener('compositionstart', () => {
    softKey = false;
  });

  // The mouse, a pen and touch. Presses on Text1 are Text1's own; the drawing area never takes
  // the focus from it. A tap is a left press where it began; a touch held a while, a right one.
  form.addEventListener('pointerdown', (event) => {
    event.preventDefault();
    if (stopped || box.open || event.pointerType === 'touch') return;
    press(mouseButton(event.button), shiftState(event), event.clientX, event.clientY);
  });
  const touched = (button) => (x, y) => box.open || press(button, 0, x, y);
  watchTouches(win, form, { tap: touched(LEFT_BUTTON), hold: touched(RIGHT_BUTTON) });
  // A second button pressed while another is held comes as a move that changes the buttons.
  // The buttons held are bits with the values of the game's button codes.
  form.addEventListener('pointermove', (event) => {
    const button = mouseButton(event.button);
    if (event.pointerType === 'touch' || !(event.buttons & button)) return;
    if (stopped || box.open) return;
    press(button, shiftState(event), event.clientX, event.clientY);
  });
  form.addEventListener('contextmenu', (event) => event.preventDefault());

  return exports;
}
