// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Touch: taps and holds on the drawing as the mouse's presses, while swipes, scrolls and pinches
// stay the browser's; and the bar that gives touch players what the keyboard gives.

// A touch held this long is a right press; a shorter one is a left press.
const LONG_PRESS_MS = 500;
// A finger that moves farther than this, in CSS pixels as the screen shows them, is swiping.
const SLOP_PX = 10;

// Watches the touches on `area`: a tap calls tap(x, y) where it began, a touch held still for
// LONG_PRESS_MS hold(x, y); a finger that moves, a second finger, and anything the browser takes
// for a scroll or a pinch (pointercancel) call neither. Points are CSS pixels from the layout
// viewport's top-left.
export function watchTouches(win, area, { tap, hold }) {
  const down = new Set(); // the fingers on the area
  let touch = null; // the one finger that may still tap or hold
  const forget = () => {
    if (touch) win.clearTimeout(touch.timer);
    touch = null;
  };
  area.addEventListener('pointerdown', (event) => {
    if (event.pointerType !== 'touch') return;
    down.add(event.pointerId);
    forget();
    if (down.size > 1) return;
    const { clientX: x, clientY: y, pointerId: id } = event;
    const timer = win.setTimeout(() => {
      touch = null;
      hold(x, y);
    }, LONG_PRESS_MS);
    touch = { id, x, y, timer };
  });
  area.addEventListener('pointermove', (event) => {
    if (touch?.id !== event.pointerId) return;
    const zoom = win.visualViewport?.scale || 1;
    const moved = Math.hypot(event.clientX - touch.x, event.clientY - touch.y) * zoom;
    if (moved > SLOP_PX) forget();
  });
  area.addEventListener('pointerup', (event) => {
    down.delete(event.pointerId);
    if (touch?.id !== event.pointerId) return;
    const { x, y } = touch;
    forget();
    tap(x, y);
  });
  area.addEventListener('pointercancel', (event) => {
    down.delete(event.pointerId);
    forget();
  });
}

// The touch bar, `bar`, shown where the main pointer is coarse: its buttons (data-action help,
// hint, takeOff and number) call actions.help, actions.hint and actions.takeOff, which do what F1,
// F2 and a right press do, and the number button gives Text1 the focus with a numeric keypad.
// Meanwhile Text1 asks for no on-screen keyboard, so that a tap on the drawing, which gives it the
// focus, brings none up; a tap on Text1 itself asks for the keypad as the number button does.
export function touchBar(win, bar, text1, actions) {
  const coarse = win.matchMedia('(pointer: coarse)');
  const number = bar.querySelector('[data-action="number"]');
  const show = () => {
    bar.hidden = !coarse.matches;
    if (bar.hidden) text1.removeAttribute('inputmode');
    else text1.inputMode = 'none';
  };
  show();
  bar.addEventListener('click', (event) => {
    const action = event.target.closest('button')?.dataset.action;
    if (action === 'number') {
      // The keyboard comes up as an input gains the focus, not as its mode changes.
      text1.blur();
      text1.inputMode = 'numeric';
      text1.focus({ preventScroll: true });
    } else if (action) {
      actions[action]();
    }
  });
  // A press on the bar leaves the focus where it is.
  bar.addEventListener('mousedown', (event) => event.preventDefault());
  win.addEventListener(
    'pointerdown',
    (event) => {
      if (bar.hidden || event.target === number) return;
      text1.inputMode = event.target === text1 ? 'numeric' : 'none';
    },
    true,
  );

  const listeners = [];
  coarse.addEventListener('change', () => {
    show();
    for (const listener of listeners) listener();
  });
  const place = (side, left, top) => {
    bar.dataset.side = side;
    bar.style.left = `${left}px`;
    bar.style.top = `${top}px`;
  };
  return {
    shown: () => !bar.hidden,
    // Calls `listener` when the bar shows or hides.
    onChange: (listener) => listeners.push(listener),
    // The bar's depth below the drawing ('below') or beside it ('beside'), in CSS pixels.
    thickness(side) {
      place(side, 0, 0);
      return side === 'below' ? bar.offsetHeight : bar.offsetWidth;
    },
    // Puts the bar below or beside the drawing, its top-left corner at (left, top) CSS pixels.
    place,
    // The bar's buttons, in order, where it shows.
    buttons: () => (bar.hidden ? [] : [...bar.querySelectorAll('button')]),
    // Whether the key is the focused button's own: Enter and the blank press it, Tab leaves it.
    ownsKey: (event) =>
      !bar.hidden && bar.contains(event.target) && ['Enter', ' ', 'Tab'].includes(event.key),
  };
}
