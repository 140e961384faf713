# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
"""The page on any screen, in headless Chromium: a phone held upright and sideways, a small
window, the browser zoomed and a screen's pixel ratio changed after the page has loaded. Each
shows the whole drawing, as large as fits and no larger than 15 twips a CSS pixel, crisp, and
plays a whole game at its scale.

viewport_test.py SITE_DIR"""
import collections

import browser
from play_test import (FRAME_CELLS, FULL_GAME, GREEN, HELP, LIGHT_CYAN, LIGHT_MAGENTA,
                       LIGHT_RED, NAVY, TEAL, catalogue_cell, pressed, taken_off)

WHITE = (255, 255, 255)
# The patterns' colours in the catalogue, 1 to 16.
CATALOGUE = [NAVY] * 8 + [GREEN] * 4 + [TEAL] * 4
# The frame full after FULL_GAME: two boards of each colour, in the dark and the light shade.
FULL_FRAME = {NAVY: 4, GREEN: 4, TEAL: 4, LIGHT_CYAN: 4, LIGHT_RED: 4, LIGHT_MAGENTA: 4}
# The drawn extent at 15 twips a CSS pixel.
DRAWN_WIDTH, DRAWN_HEIGHT = 15000 / 15, 7900 / 15


def scale_of(drawing):
    """The CSS scale the canvas is drawn at: its last device pixel holds x = 15000 twips."""
    return (drawing["width"] - 1) / (DRAWN_WIDTH * drawing["ratio"] * drawing["pinch"])


class Screen(browser.PageTest):
    """One browser with a screen of `ratio` device pixels to a CSS pixel, its window `window` CSS
    pixels large, and the viewport `viewport` emulated in it (or the window's own)."""
    window = (1600, 900)
    ratio = 1
    viewport = None
    mobile = touch = False

    @classmethod
    def make_browser(cls):
        b = browser.Browser(browser.SITE, *cls.window, ratio=cls.ratio)
        if cls.viewport:
            b.emulate(*cls.viewport, mobile=cls.mobile, touch=cls.touch)
        return b

    def setUp(self):
        super().setUp()
        self.seen = 0
        self.expect_messages(["置き方の番号は"])

    def tearDown(self):
        self.assertEqual(self.b.errors(), [])

    def expect_messages(self, messages):
        have = self.b.wait_messages(self.seen + len(messages))
        self.assertEqual(have[self.seen:], messages)
        self.seen = len(have)

    def bar(self):
        return self.b.js("""const bar = document.getElementById('bar');
            return bar.hidden ? null : bar.getBoundingClientRect().toJSON()""")

    def assert_whole_drawing_shows(self):
        """The canvas lies in the viewport from its top-left corner, one canvas pixel to a
        device pixel, as large as the viewport beside the touch bar lets it be, at most 15 twips
        a CSS pixel; and the screen shows the catalogue's 16 patterns and the frame's border."""
        d = self.b.drawing()
        width, height = d["viewport"]
        self.assertEqual((d["left"], d["top"]), (0, 0))
        self.assertLessEqual(d["right"], width)
        self.assertLessEqual(d["bottom"], height)
        self.assertAlmostEqual(d["width"], (d["right"] - d["left"]) * d["ratio"], delta=0.5)
        self.assertAlmostEqual(d["height"], (d["bottom"] - d["top"]) * d["ratio"], delta=0.5)
        bar = self.bar()
        if bar:
            below = bar["top"] >= d["bottom"]
            self.assertTrue(below or bar["left"] >= d["right"], (bar, d))
            self.assertLessEqual(bar["right"], width)
            self.assertLessEqual(bar["bottom"], height)
            width, height = (width, bar["top"]) if below else (bar["left"], height)
        scale = scale_of(d)
        self.assertLessEqual(scale, 1)
        fills = [d["right"] >= width - 1, d["bottom"] >= height - 1, scale > 1 - 1e-9]
        self.assertTrue(any(fills), (d, bar))
        shot = self.b.screenshot()
        density = scale * d["ratio"] / 15

        def shown(x, y):
            return shot.getpixel((round(x * density), round(y * density)))

        self.assertEqual([shown(*catalogue_cell(n)) for n in range(1, 17)], CATALOGUE)
        self.assertEqual(shown(3722, 1075), WHITE)
        return scale

    def assert_frame_crisp(self):
        wrong, white = browser.frame_as_shown(self.b)
        self.assertGreater(white, 0)
        self.assertEqual(wrong[:10], [], "%d pixels differ" % len(wrong))

    def assert_full_frame(self):
        self.assertEqual(collections.Counter(self.b.colours(FRAME_CELLS)), FULL_FRAME)


class SmallWindow(Screen):
    """A desktop window of 700 x 450 CSS pixels, its viewport somewhat smaller."""
    window = (700, 450)

    def test_whole_drawing_in_a_small_window(self):
        """The drawing is scaled down to the viewport; the touch bar does not show."""
        self.assertLess(self.assert_whole_drawing_shows(), 1)
        self.assertIsNone(self.bar())
        self.assert_frame_crisp()

    def test_resizing_the_window(self):
        """Made large, the window shows the drawing at 15 twips a CSS pixel; made small again, the
        drawing shrinks with it, crisp, the moves made meanwhile on it, and clicks follow it."""
        self.b.driver.set_window_size(1600, 900)
        browser.wait_for(lambda: self.b.drawing()["right"] == 1001, "the drawing at full size")
        self.b.press(*catalogue_cell(4))
        self.expect_messages([pressed(4)])
        self.b.driver.set_window_size(*self.window)
        browser.wait_for(lambda: self.b.drawing()["right"] < 700, "the drawing made smaller")
        scale = self.assert_whole_drawing_shows()
        self.assert_frame_crisp()
        self.assertEqual(collections.Counter(self.b.colours(FRAME_CELLS))[NAVY], 4)
        self.b.press(*catalogue_cell(10), scale=scale)
        self.expect_messages([pressed(10)])

    def test_whole_game_by_clicks(self):
        """Clicks on the patterns where they now show play a whole game; Text1 keeps the focus
        and takes typed numbers after it."""
        scale = scale_of(self.b.drawing())
        for n in FULL_GAME:
            self.b.press(*catalogue_cell(n), scale=scale)
            self.expect_messages(["完成おめでとう" if n == FULL_GAME[-1] else pressed(n)])
        self.assert_full_frame()
        self.assertEqual(self.b.js("return document.activeElement.id"), "Text1")
        self.b.press(*catalogue_cell(16), button="right", scale=scale)
        self.expect_messages([taken_off(16)])
        self.b.type("16")
        self.b.key("Enter")
        self.expect_messages(["完成おめでとう"])


class PhoneSideways(Screen):
    """A phone held sideways: 844 x 390 CSS pixels at three device pixels to one, by touch."""
    window = (900, 450)
    ratio = 3
    viewport = (844, 390)
    mobile = touch = True

    def test_whole_drawing_beside_the_bar(self):
        """The drawing fills the viewport's height; the touch bar lies beside it."""
        self.assert_whole_drawing_shows()
        self.assertGreaterEqual(self.bar()["left"], self.b.drawing()["right"])
        self.assert_frame_crisp()

    def test_whole_game_by_taps(self):
        """Taps on the patterns play a whole game; a touch held half a second takes the last
        board off; the on-screen keyboard is never asked for."""
        scale = scale_of(self.b.drawing())
        for n in FULL_GAME:
            self.b.tap(*catalogue_cell(n), scale=scale)
            self.expect_messages(["完成おめでとう" if n == FULL_GAME[-1] else pressed(n)])
            self.assertEqual(self.b.js("return document.getElementById('Text1').inputMode"),
                             "none")
        self.assert_full_frame()
        self.b.touch(*catalogue_cell(16), "touchStart", scale=scale)
        self.expect_messages([taken_off(16)])
        self.b.touch(*catalogue_cell(16), "touchEnd", scale=scale)


class PhoneUpright(Screen):
    """A phone held upright: 390 x 844 CSS pixels at three device pixels to one, by touch."""
    window = (450, 900)
    ratio = 3
    viewport = (390, 844)
    mobile = touch = True

    def test_whole_drawing_above_the_bar(self):
        """The drawing fills the viewport's width; the touch bar lies below it."""
        self.assert_whole_drawing_shows()
        self.assertGreaterEqual(self.bar()["top"], self.b.drawing()["bottom"])
        self.assert_frame_crisp()

    def bar_button(self, label):
        self.b.tap_element("#bar button[data-action=%s]" % label)

    def text1(self):
        return self.b.js("""const t = document.getElementById('Text1');
                            return [document.activeElement === t, t.inputMode]""")

    def close_dialog_by_tap(self):
        self.b.tap_element("#box button")
        browser.wait_for(lambda: self.b.dialog() is None, "the dialog to close")

    def test_whole_game_by_the_bar_and_taps(self):
        """Taps and the bar's buttons play a whole game: the number button gives Text1 the focus
        with a numeric keypad for typed numbers, the take-off button takes the last board off,
        the hint and help buttons open their dialogs; a tap on the drawing asks for no keypad."""
        scale = scale_of(self.b.drawing())
        tap = lambda n: self.b.tap(*catalogue_cell(n), scale=scale)  # noqa: E731

        def type_number(n):
            self.bar_button("number")
            self.assertEqual(self.text1(), [True, "numeric"])
            self.b.touch_type(str(n))
            self.b.key("Enter")

        tap(4)
        self.expect_messages([pressed(4)])
        self.assertEqual(self.text1(), [True, "none"])
        type_number(10)
        self.expect_messages([pressed(10)])
        self.bar_button("takeOff")
        self.expect_messages([taken_off(10)])
        tap(10)
        self.expect_messages([pressed(10)])
        self.assertEqual(self.text1(), [True, "none"])
        self.bar_button("hint")
        hint = self.b.dialog()
        self.assertIn("14", hint["lines"][0][len("完成につながる番号: "):].split(", "))
        self.close_dialog_by_tap()
        tap(14)
        self.expect_messages([pressed(14)])
        type_number(10)
        self.expect_messages([pressed(10)])
        self.bar_button("help")
        self.assertEqual(self.b.dialog()["lines"], HELP)
        self.close_dialog_by_tap()
        self.assertEqual(self.text1()[0], True)
        tap(6)
        self.expect_messages([pressed(6)])
        tap(16)
        self.expect_messages(["完成おめでとう"])
        self.assert_full_frame()
        self.assertEqual(self.b.text1(), "")


class Zoom(Screen):
    """The browser zoomed after the page has loaded, as its settings zoom it."""

    def test_zoom_after_load(self):
        """At 125 % the drawing still fits at 15 twips a CSS pixel, at 300 % it is scaled down:
        each time the canvas is drawn anew at the new device pixel ratio, crisp, and a click
        on a pattern where it now shows puts that pattern down."""
        for zoom, n, whole in ((1.25, 4, True), (3, 10, False), (1, 14, True)):
            with self.subTest(zoom=zoom):
                self.b.zoom(zoom)
                browser.wait_for(lambda: abs(self.b.drawing()["width"] - (
                    self.b.drawing()["right"] * zoom)) < 0.5, "the canvas at %s" % zoom)
                scale = self.assert_whole_drawing_shows()
                self.assertEqual(scale > 1 - 1e-9, whole, scale)
                self.assert_frame_crisp()
                self.b.press(*catalogue_cell(n), scale=scale)
                self.expect_messages([pressed(n)])


class RatioChange(Screen):
    """A page opened at one device pixel ratio that finds itself at another: a screen of ratio 2
    that Chromium showed at ratio 1 until the page had loaded."""
    ratio = 2

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.b.driver.get("about:blank")
        cls.b.emulate(*cls.b.js("return [innerWidth, innerHeight]"), ratio=1)

    def test_ratio_change_after_load(self):
        """The canvas, drawn for ratio 1, is drawn anew for ratio 2, crisp, the moves made before
        on it."""
        self.b.press(*catalogue_cell(3))
        self.expect_messages([pressed(3)])
        self.assertEqual(self.b.drawing()["width"], 1001)
        self.b.cdp("Emulation.clearDeviceMetricsOverride")
        browser.wait_for(lambda: self.b.drawing()["width"] == 2001, "the canvas at ratio 2")
        self.assert_whole_drawing_shows()
        self.assert_frame_crisp()
        self.assertEqual(collections.Counter(self.b.colours(FRAME_CELLS))[NAVY], 4)


if __name__ == "__main__":
    browser.main()
