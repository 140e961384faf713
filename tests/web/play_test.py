# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
"""Playing the page in headless Chromium: whole games by typed numbers and by clicks, refusals,
take-offs, the lone blank, the help and hint dialogs, an input method's full-width digits, touch,
the end of the program, and the page itself (Text1, the live region, what it may reach).

play_test.py SITE_DIR"""
import collections
import os
from urllib.parse import urlparse

from PIL import Image

import browser

FULL_GAME = [4, 10, 14, 10, 6, 16]
HELP = ["6枚の色板を使って枠のなかを埋めて下さい", "同じ色板は2枚まで使えます",
        "左クリックで板をを置きます 右クリックで板を取り除きます"]
NAVY, GREEN, TEAL = (0, 0, 128), (0, 128, 0), (0, 128, 128)
LIGHT_CYAN, LIGHT_RED, LIGHT_MAGENTA = (0, 255, 255), (255, 0, 0), (255, 0, 255)


def label(n):
    return ("  %d" % n)[-2:]


def pressed(n):
    return label(n) + "番号が押されました"


def taken_off(n):
    return label(n) + "番を取り除きました"


def catalogue_cell(n):
    """The middle of pattern n's anchor cell in the catalogue, in twips."""
    row, column = divmod(n - 1, 4)
    return 2000 + 2100 * column + 175, 3000 + 1400 * row - 175


FRAME_CELLS = [(3400 + 350 * c + 175, 550 + 350 * r - 175)
               for c in range(1, 9) for r in range(1, 4)]


class Play(browser.PageTest):
    def setUp(self):
        super().setUp()
        self.seen = 0
        self.expect_messages(["置き方の番号は"])

    def tearDown(self):
        self.assertEqual(self.b.errors(), [])

    def expect_messages(self, messages):
        """The live region has had exactly these messages since the last ones looked at, and
        holds the last of them alone."""
        have = self.b.wait_messages(self.seen + len(messages))
        self.assertEqual(have[self.seen:], messages)
        self.seen = len(have)
        self.assertEqual(self.b.live_region(), have[-1:])

    def enter(self, text):
        self.b.type(text)
        self.b.key("Enter")

    def test_whole_game_by_typed_numbers(self):
        """Typing each number and Enter puts its board down and empties Text1; the sixth board
        completes the frame, with two boards of each colour, and stops the timer."""
        self.assertTrue(self.b.timer_running())
        for n in FULL_GAME:
            self.enter(str(n))
            self.expect_messages(["完成おめでとう" if n == FULL_GAME[-1] else pressed(n)])
            self.assertEqual(self.b.text1(), "")
        self.assertEqual(collections.Counter(self.b.colours(FRAME_CELLS)), {
            NAVY: 4, GREEN: 4, TEAL: 4, LIGHT_CYAN: 4, LIGHT_RED: 4, LIGHT_MAGENTA: 4})
        self.assertFalse(self.b.timer_running())
        self.assertEqual(self.b.beeps(), 0)

    def test_whole_game_by_clicks_on_the_catalogue(self):
        """A left press on a pattern puts it down, and leaves Text1 empty and focused."""
        for n in FULL_GAME:
            self.b.press(*catalogue_cell(n))
            self.expect_messages(["完成おめでとう" if n == FULL_GAME[-1] else pressed(n)])
        self.assertEqual(collections.Counter(self.b.colours(FRAME_CELLS)), {
            NAVY: 4, GREEN: 4, TEAL: 4, LIGHT_CYAN: 4, LIGHT_RED: 4, LIGHT_MAGENTA: 4})
        self.assertEqual(self.b.text1(), "")
        self.assertEqual(self.b.js("return document.activeElement.id"), "Text1")

    def test_presses_below_the_canvas(self):
        """The canvas ends with the catalogue, yet the page takes presses below it too: a left
        press in the mouse bands there folds back onto the catalogue's last row."""
        canvas = self.b.js("return document.getElementById('surface').getBoundingClientRect()")
        self.assertLess(canvas["bottom"], 8500 / 15)
        self.b.press(2175, 8500)
        self.expect_messages([pressed(13)])

    def test_refusals_and_take_offs(self):
        """Blocked and out-of-stock numbers beep and say why; a full frame says so without a beep;
        a right press, Enter on an empty entry and a key after a lone blank each take the last
        board off; a middle press does nothing."""
        self.enter("1")
        self.expect_messages([" 1番号が押されましたが 置けません\n別の番号を選んでください"])
        self.assertEqual(self.b.beeps(), 1)
        for n in FULL_GAME[:-1]:
            self.enter(str(n))
            self.expect_messages([pressed(n)])
        self.enter("1")
        self.expect_messages([" 1番号が押されましたが\n 同じ色板は２枚までです"])
        self.assertEqual(self.b.beeps(), 2)
        self.enter("16")
        self.expect_messages(["完成おめでとう"])
        self.enter("5")
        self.expect_messages(["板を取り除いて\nやり直して下さい"])
        self.assertEqual(self.b.beeps(), 2)
        self.assertTrue(self.b.timer_running())

        self.b.type("8")
        self.b.press(9000, 9000, button="right")
        self.expect_messages([taken_off(16)])
        self.assertEqual(self.b.text1(), "")
        self.b.key("Enter")
        self.expect_messages([taken_off(6)])
        self.b.press(2175, 2825, button="middle")
        self.b.type(" ")
        self.assertEqual(self.b.text1(), " ")
        self.b.type("7")
        self.expect_messages([taken_off(10)])
        self.assertEqual(self.b.text1(), "7")
        self.b.key("Backspace")
        self.assertEqual(self.b.text1(), "")
        self.b.type(" ")
        self.b.key("Enter")
        self.expect_messages([taken_off(14)])
        self.b.type("3")
        self.assertEqual((self.b.text1(), len(self.b.messages())), ("3", self.seen))

    def test_the_live_region_holds_the_message_shown(self):
        """After each handler the live region holds the message the area shows, alone and once: a
        refusal without the number's message it overwrote, the same refusal again as a new
        message, and nothing new for the help or a tick."""
        refusal = " 1番号が押されましたが 置けません\n別の番号を選んでください"
        self.enter("1")
        self.expect_messages([refusal])
        self.b.press(*catalogue_cell(1))
        self.expect_messages([refusal])
        self.assertEqual(self.b.beeps(), 2)
        self.b.key("F1")
        self.b.key("Enter")
        browser.wait_for(lambda: self.b.dialog() is None, "the help to close")
        self.b.js("window.__tick()")
        self.assertEqual(len(self.b.messages()), self.seen)
        self.assertEqual(self.b.live_region(), [refusal])

    def test_a_message_leaves_no_trace_of_the_last(self):
        """After the congratulation at 20 points, a shorter message at 12 points leaves the rest of
        the message area black."""
        for n in FULL_GAME:
            self.enter(str(n))
        self.expect_messages([pressed(n) for n in FULL_GAME[:-1]] + ["完成おめでとう"])
        self.b.press(9000, 9000, button="right")
        self.expect_messages([taken_off(16)])
        # Below the 12-point line, which ends above y = 780, and right of its end near x = 9500;
        # the congratulation reached y = 900 and x = 9800. The point left of the second line aside.
        width, height, pixels = self.b.canvas_pixels()
        area = [(x, y) for y in range(round(500 / 15), round(2000 / 15))
                for x in range(round(7000 / 15) + 1, round(15000 / 15))
                if y > 780 / 15 or x > 9600 / 15]
        self.assertEqual([(x, y) for x, y in area
                          if pixels[3 * (y * width + x):3 * (y * width + x) + 3] != b"\0\0\0"], [])

    def test_help_and_hint_dialogs(self):
        """F1, a typed "?" and a press in the top-left corner open the help, F2 the hint: modal
        dialogs titled ラダミオ whose OK has the focus and which Enter closes. Keys meanwhile
        do nothing; F1 and F2 are kept from the browser; a typed "?" stays in Text1."""
        def closes_with_enter():
            self.b.key("Enter")
            browser.wait_for(lambda: self.b.dialog() is None, "the dialog to close")
            self.assertEqual(self.b.js("return document.activeElement.id"), "Text1")

        for name, open_it, left in (("F1", lambda: self.b.key("F1"), ""),
                                    ("?", lambda: self.b.type("?"), "?"),
                                    ("corner", lambda: self.b.press(100, 100), "")):
            with self.subTest(opened_by=name):
                self.b.js("document.getElementById('Text1').value = ''")
                open_it()
                self.assertEqual(self.b.dialog(), {"role": "dialog", "title": "ラダミオ",
                                                   "lines": HELP, "focused": "OK"})
                self.b.type("3")
                closes_with_enter()
                self.assertEqual(self.b.text1(), left)
        self.b.js("document.getElementById('Text1').value = '12'")
        self.b.type("?")
        closes_with_enter()
        self.assertEqual(self.b.text1(), "12?")
        self.b.key("Backspace")
        self.b.key("Backspace")
        self.b.key("Backspace")

        self.b.key("F2")
        hint = self.b.dialog()
        self.assertEqual((hint["role"], hint["title"], len(hint["lines"])),
                         ("dialog", "ラダミオ", 1))
        self.assertTrue(hint["lines"][0].startswith("完成につながる番号: "), hint)
        self.assertIn("4", hint["lines"][0][len("完成につながる番号: "):].split(", "))
        closes_with_enter()
        self.assertEqual(self.b.js("return window.__functionKeys"), [["F1", True], ["F2", True]])
        self.assertEqual(self.b.text1(), "")
        self.assertEqual(len(self.b.messages()), self.seen)

    def test_full_width_digits_from_an_input_method(self):
        """Digits an input method commits go into Text1 as they are and are read in full width on
        Enter; a superscript two is not a digit, so "1²" takes the last board off."""
        self.b.compose("３")
        self.assertEqual(self.b.text1(), "３")
        self.b.key("Enter")
        self.expect_messages([pressed(3)])
        self.b.compose("１２")
        self.b.key("Enter")
        self.expect_messages(["12番号が押されましたが 置けません\n別の番号を選んでください"])
        self.b.type("1")
        self.b.compose("²")
        self.assertEqual(self.b.text1(), "1²")
        self.b.key("Enter")
        self.expect_messages([taken_off(3)])

    def test_touch_keyboard(self):
        """A touch keyboard names no key, yet what it types passes the key press as typed keys do:
        a number and Enter put a board down, a blank and then a digit take it off."""
        self.b.touch_type("3")
        self.b.key("Enter")
        self.expect_messages([pressed(3)])
        self.b.touch_type(" ")
        self.assertEqual(self.b.text1(), " ")
        self.b.touch_type("7")
        self.expect_messages([taken_off(3)])
        self.assertEqual(self.b.text1(), "7")

    def test_touch(self):
        """A tap is a left press; a touch held half a second is a right press."""
        x, y = catalogue_cell(3)
        self.b.touch(x, y, "touchStart")
        self.b.touch(x, y, "touchEnd")
        self.expect_messages([pressed(3)])
        self.b.touch(x, y, "touchStart")
        self.expect_messages([taken_off(3)])
        self.b.touch(x, y, "touchEnd")
        self.assertEqual(len(self.b.messages()), self.seen)

    def end_notice(self):
        """The notice that the game has ended, if it shows: its texts, whether its button has
        the focus, and whether everything else in the page takes no input."""
        return self.b.js("""
            const notice = document.getElementById('ended');
            if (notice.hidden || notice.getBoundingClientRect().width === 0) return null;
            return { texts: [...notice.querySelectorAll('h1, p, button')].map((e) => e.textContent),
                     focused: document.activeElement === notice.querySelector('button'),
                     othersInert: [...document.body.children].every(
                       (e) => e === notice || e.inert) };""")

    def test_keys_that_end_the_program(self):
        """q, Q and F4 end the program: the letter stays out of Text1, the timer stops, the page
        takes no more input, and in a tab the browser keeps open a notice says at once, over
        the dimmed drawing, that the game has ended and how to play again."""
        for key in ("q", "Q", "F4"):
            with self.subTest(key=key):
                if key != "q":
                    self.setUp()
                self.b.type("3")
                self.b.key(key)
                self.assertEqual(self.end_notice(), {
                    "texts": ["ラダミオを終了しました", "もう一度遊ぶには ページを読み込み直してください",
                              "もう一度遊ぶ"],
                    "focused": True, "othersInert": True})
                self.assertEqual(self.b.text1(), "3")
                self.assertFalse(self.b.timer_running())
                self.b.type("5")
                self.b.key("F1")
                self.b.key("Tab")
                self.b.press(*catalogue_cell(3))
                self.assertEqual(len(self.b.messages()), self.seen)
                self.assertIsNone(self.b.dialog())
                self.assertEqual(self.end_notice()["focused"], True)
        shot = self.b.screenshot()
        x, y = catalogue_cell(3)
        self.assertTrue(0 < max(shot.getpixel((round(x / 15), round(y / 15)))) < 128,
                        "the pattern shows dimmed")

    def test_play_again_after_the_end(self):
        """The notice's button starts a new game."""
        self.b.type("q")
        self.assertIsNotNone(self.end_notice())
        self.b.js("performance.clearMarks()")
        self.b.key("Enter")
        browser.wait_for(lambda: self.b.js(
            "return performance.getEntriesByName('first-frame').length"), "a new game")
        self.assertEqual(self.b.wait_messages(1), ["置き方の番号は"])
        self.assertIsNone(self.end_notice())
        self.b.type("3")
        self.b.key("Enter")
        self.assertEqual(self.b.wait_messages(2), ["置き方の番号は", pressed(3)])

    def test_a_window_the_page_may_close_closes(self):
        """Where the browser lets a page close itself, as a window it opened, q closes it."""
        driver = self.b.driver
        first = driver.current_window_handle
        self.b.js("window.open(arguments[0], '_blank', 'popup')", self.b.url)
        browser.wait_for(lambda: len(driver.window_handles) == 2, "the second window")
        second = [h for h in driver.window_handles if h != first][0]
        try:
            driver.switch_to.window(second)
            browser.wait_for(lambda: self.b.js(
                "return performance.getEntriesByName('first-frame').length"), "its first frame")
            # The window goes with the key's going down: there is nothing left to release it in.
            self.b.cdp("Input.dispatchKeyEvent", type="keyDown", key="q", code="KeyQ",
                       windowsVirtualKeyCode=81, text="q", unmodifiedText="q")
            browser.wait_for(lambda: driver.window_handles == [first], "the window to close")
        finally:
            driver.switch_to.window(first)

    def test_the_page_itself(self):
        """Text1 is the focused input named 番号 at its place, size and font; the live regions are
        polite and lie over the message area; nothing is stored and nothing is fetched from elsewhere; the page is installable."""
        b = self.b
        self.assertEqual(b.driver.title, "ラダミオ")
        text1 = b.js("""
            const t = document.getElementById('Text1'), r = t.getBoundingClientRect(),
                  s = getComputedStyle(t);
            return [document.activeElement === t, t.getAttribute('aria-label'),
                    [r.left, r.top, r.width, r.height], s.fontSize, s.fontFamily.split(',')[0],
                    s.color, s.backgroundColor, s.borderTopStyle];""")
        self.assertEqual(text1, [True, "番号", [1400, 496, 57, 30], "15px", '"ＭＳ Ｐゴシック"',
                                 "rgb(255, 255, 255)", "rgb(0, 0, 0)", "none"])
        live = b.js("""const m = document.getElementById('messages'), r = m.getBoundingClientRect();
                       return [[...m.children].map((region) => region.getAttribute('aria-live')),
                               r.left, r.top, r.width, r.height];""")
        self.assertEqual(set(live[0]), {"polite"})
        for have, want in zip(live[1:], [7000 / 15, 500 / 15, 8000 / 15, 1500 / 15]):
            self.assertAlmostEqual(have, want, delta=1 / 32)  # layout in 64ths of a pixel
        self.assertEqual(b.js("""return [document.cookie, localStorage.length,
                                         sessionStorage.length]"""), ["", 0, 0])
        self.assertEqual(b.driver.execute_async_script(
            "indexedDB.databases().then(arguments[0])"), [])
        origins = b.js("return performance.getEntriesByType('resource').map((e) => e.name)")
        self.assertTrue(origins)
        self.assertEqual({urlparse(o).netloc for o in origins}, {urlparse(b.url).netloc})
        policy = b.js("""return document.querySelector(
            'meta[http-equiv="Content-Security-Policy"]').content""")
        self.assertIn("default-src 'self'", policy)
        self.assertRegex(policy, r"script-src 'sha256-[^']+' 'wasm-unsafe-eval'")
        manifest = b.driver.execute_async_script("""
            fetch(document.querySelector('link[rel="manifest"]').href)
              .then((r) => r.json()).then(arguments[0])""")
        self.assertEqual([manifest[k] for k in ("name", "display", "theme_color")],
                         ["ラダミオ", "standalone", "#000000"])
        for icon in manifest["icons"]:
            with Image.open(os.path.join(browser.SITE, icon["src"])) as image:
                self.assertEqual("%dx%d" % image.size, icon["sizes"])
        self.assertEqual(sorted(i["sizes"] for i in manifest["icons"]), ["192x192", "512x512"])


if __name__ == "__main__":
    browser.main()
