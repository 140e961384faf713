// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The page fitted to its viewport: the whole drawing at one scale, Text1, the message area and the
// touch bar placed at it, and the canvas drawn anew at its size in device pixels whenever the
// viewport, the zoom, the device pixel ratio or the pinch-zoom changes.

import { DRAWN, MESSAGE_AREA, TEXT1 } from './shared.js';

// The canvas reaches one device pixel past the drawn extent, and its edge may round up by half a
// pixel more: that much of the viewport's edge stays free, in device pixels.
const EDGE_DEVICE_PX = 1.5;
// Below this the drawing would be too small to be seen; the page shows it cut off instead.
const MIN_SCALE = 1 / 64;
// A pinch enlarges the drawing as it goes; the canvas is drawn anew once the fingers have rested
// this long, not at every step.
const PINCH_SETTLE_MS = 150;

// The CSS scale that shows the whole drawing in a box `width` by `height` CSS pixels, `ratio`
// device pixels to a CSS pixel: 1 (15 twips a CSS pixel) where it fits, less where it does not.
function scaleToFit(width, height, ratio) {
  const edge = EDGE_DEVICE_PX / ratio;
  const scale = Math.min(1, (width - edge) / DRAWN.width, (height - edge) / DRAWN.height);
  return Math.max(MIN_SCALE, scale);
}

// Places an element at a box given in CSS pixels at a scale of 1.
const place = (element, box, scale, round = (x) => x) => {
  for (const side of ['left', 'top', 'width', 'height'])
    element.style[side] = `${round(box[side] * scale)}px`;
};

// Fits the page in `win`: the drawing from the top-left corner, `bar` (touch.js's touch bar)
// below it or beside it, whichever leaves the drawing larger. Returns the fit's state: `now`,
// the ratio and scale the canvas is to be drawn at, and `watch(redraw)`, which calls
// redraw(ratio, scale) whenever either changes.
export function fitToViewport(win, { text1, live, bar }) {
  const root = win.document.documentElement;
  const measure = () => {
    // The layout viewport, which neither a pinch nor an on-screen keyboard changes.
    const width = root.clientWidth;
    const height = root.clientHeight;
    const ratio = win.devicePixelRatio || 1;
    const pinch = win.visualViewport?.scale || 1;
    let side = null;
    let scale = scaleToFit(width, height, ratio);
    if (bar.shown()) {
      const below = scaleToFit(width, height - bar.thickness('below'), ratio);
      const beside = scaleToFit(width - bar.thickness('beside'), height, ratio);
      [scale, side] = below >= beside ? [below, 'below'] : [beside, 'beside'];
    }
    return { ratio: ratio * pinch, scale, side, edge: EDGE_DEVICE_PX / ratio };
  };
  const arrange = ({ scale, side, edge }) => {
    // Text1 on whole pixels, as a window places its controls.
    place(text1, TEXT1, scale, Math.round);
    text1.style.fontSize = `${TEXT1.fontSize * scale}px`;
    place(live, MESSAGE_AREA, scale);
    if (side === 'below') bar.place(side, 0, Math.ceil(DRAWN.height * scale + edge));
    if (side === 'beside') bar.place(side, Math.ceil(DRAWN.width * scale + edge), 0);
  };

  const fit = { now: measure() };
  arrange(fit.now);
  fit.watch = (redraw) => {
    let drawn = fit.now;
    let settle = 0;
    const update = () => {
      win.clearTimeout(settle);
      fit.now = measure();
      arrange(fit.now);
      if (fit.now.ratio === drawn.ratio && fit.now.scale === drawn.scale) return;
      drawn = fit.now;
      redraw(drawn.ratio, drawn.scale);
    };
    // Both come once a frame at most.
    win.addEventListener('resize', update);
    bar.onChange(update);
    const watchRatio = () => {
      win
        .matchMedia(`(resolution: ${win.devicePixelRatio}dppx)`)
        .addEventListener('change', () => (update(), watchRatio()), { once: true });
    };
    watchRatio();
    win.visualViewport?.addEventListener('resize', () => {
      win.clearTimeout(settle);
      settle = win.setTimeout(update, PINCH_SETTLE_MS);
    });
  };
  return fit;
}
