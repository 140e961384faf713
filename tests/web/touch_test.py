# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
"""Touch on a phone, in headless Chromium: pinch-zoom and scrolling stay the browser's and are no
presses, the drawing is drawn anew crisp after a pinch, and the touch bar shows for coarse
pointers only.

touch_test.py SITE_DIR"""
import time

import browser
from play_test import catalogue_cell, pressed, taken_off
from viewport_test import Screen, scale_of


class Phone(Screen):
    """A phone held upright: 390 x 844 CSS pixels at three device pixels to one."""
    window = (450, 900)
    ratio = 3
    viewport = (390, 844)
    mobile = touch = True

    def on_screen(self, x_twips, y_twips):
        """A point of the drawing as the protocol's touches and gestures take it: from the
        top-left corner of what the pinch-zoom shows, in CSS pixels not enlarged by it."""
        d = self.b.drawing()
        scale = scale_of(d)
        return x_twips / 15 * scale - d["pinchLeft"], y_twips / 15 * scale - d["pinchTop"]

    def tap(self, x_twips, y_twips):
        x, y = self.on_screen(x_twips, y_twips)
        self.b.cdp("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        self.b.cdp("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def pinch(self, x, y, factor):
        """Pinches the page at (x, y) on the screen and waits until the canvas has been drawn
        anew at its size on the screen."""
        before = self.b.drawing()["pinch"]
        self.b.cdp("Input.synthesizePinchGesture", x=x, y=y, scaleFactor=factor)

        def drawn_anew():
            d = self.b.drawing()
            shown = (d["right"] - d["left"]) * d["ratio"] * d["pinch"]
            return abs(d["pinch"] - before * factor) < 0.01 and abs(d["width"] - shown) < 1 and d

        return browser.wait_for(drawn_anew, "the canvas drawn anew after the pinch")

    def test_pinch_then_crisp_redraw(self):
        """After a pinch the canvas is drawn anew at its size on the screen, crisp, and a tap
        on a pattern puts it down."""
        d = self.pinch(130, 20, 2.6)
        self.assertGreater(d["width"], 390 * 3 * 2.5)
        wrong, white = browser.frame_as_shown(self.b)
        self.assertGreater(white, 0)
        self.assertEqual(wrong[:10], [], "%d pixels differ" % len(wrong))
        self.tap(*catalogue_cell(3))
        self.expect_messages([pressed(3)])

    def test_swipes_and_pinches_are_no_presses(self):
        """A finger that slides over a pattern, two fingers on it, a touch the browser takes for
        itself (pointercancel), a pinch and scrolling after it press nothing; a tap then still
        puts the pattern down. (Headless Chromium pinches and scrolls for the protocol's
        touchpad gestures, and passes its touch gestures to the page alone.)"""
        x, y = self.on_screen(*catalogue_cell(3))
        self.b.cdp("Input.synthesizeScrollGesture", x=x, y=y, xDistance=0, yDistance=-60,
                   gestureSourceType="touch", speed=400)
        self.b.cdp("Input.dispatchTouchEvent", type="touchStart",
                   touchPoints=[{"x": x, "y": y, "id": 1}, {"x": x + 30, "y": y, "id": 2}])
        self.b.cdp("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        self.b.cdp("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        self.b.cdp("Input.dispatchTouchEvent", type="touchCancel", touchPoints=[])
        self.pinch(100, 100, 2)
        offset = self.b.drawing()["pinchTop"]
        self.b.cdp("Input.synthesizeScrollGesture", x=100, y=100, xDistance=0, yDistance=-100)
        browser.wait_for(lambda: self.b.drawing()["pinchTop"] > offset, "the page to scroll")
        time.sleep(0.6)  # longer than a hold
        self.assertEqual(self.b.messages(), ["置き方の番号は"])
        self.tap(*catalogue_cell(3))
        self.expect_messages([pressed(3)])

    def test_the_browser_may_pinch_and_pan(self):
        """The page asks for the phone's width and lets the player zoom it; the drawing area
        leaves pinches and pans to the browser, and only double taps, which are two presses."""
        self.assertEqual(self.b.js("""return document.querySelector('meta[name=viewport]')
                                      .content"""), "width=device-width, initial-scale=1")
        self.assertEqual(self.b.js("""return getComputedStyle(document.getElementById('form1'))
                                      .touchAction"""), "manipulation")

    def test_a_held_touch_is_a_right_press(self):
        """A touch held still for half a second takes the last board off, once; one that moves
        off before does nothing."""
        self.b.tap(*catalogue_cell(3), scale=scale_of(self.b.drawing()))
        self.expect_messages([pressed(3)])
        x, y = self.on_screen(*catalogue_cell(3))
        self.b.cdp("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        self.b.cdp("Input.dispatchTouchEvent", type="touchMove",
                   touchPoints=[{"x": x + 20, "y": y}])
        time.sleep(0.7)
        self.b.cdp("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        self.assertEqual(len(self.b.messages()), self.seen)
        self.b.cdp("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        self.expect_messages([taken_off(3)])
        self.b.cdp("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        time.sleep(0.1)
        self.assertEqual(len(self.b.messages()), self.seen)

    def test_text1_asks_for_the_keypad_only_when_wanted(self):
        """Text1 asks for no on-screen keyboard while taps play; the number button and a tap on
        Text1 itself ask for the numeric keypad; the next tap on the drawing asks for none."""
        def text1():
            return self.b.js("""const t = document.getElementById('Text1');
                                return [document.activeElement === t, t.inputMode]""")

        self.assertEqual(text1(), [True, "none"])
        self.b.tap_element("#bar button[data-action=number]")
        self.assertEqual(text1(), [True, "numeric"])
        self.b.tap(*catalogue_cell(5), scale=scale_of(self.b.drawing()))
        self.expect_messages([pressed(5)])
        self.assertEqual(text1(), [True, "none"])
        self.b.js("document.getElementById('Text1').style.left = '10px'")
        self.b.tap_element("#Text1")
        self.assertEqual(text1(), [True, "numeric"])


class FinePointer(Screen):
    """A desktop with a mouse: no touch bar, and Text1 as any text box."""

    def test_no_touch_bar(self):
        """The bar does not show, Text1 asks for no keyboard mode, and the drawing is at 15
        twips a CSS pixel."""
        self.assertIsNone(self.bar())
        self.assertIsNone(self.b.js(
            "return document.getElementById('Text1').getAttribute('inputmode')"))
        self.assertEqual(self.b.drawing()["right"], 1001)


if __name__ == "__main__":
    browser.main()
