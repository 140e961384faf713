# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
"""The keyboard's focus in headless Chromium: Text1 is the page's one tab stop (with the touch
bar's buttons where that bar shows), a press anywhere gives it back, and a dialog keeps it until
it closes.

focus_test.py SITE_DIR"""
import browser
from play_test import HELP, catalogue_cell, pressed
from viewport_test import Screen


def focused(b):
    """The focused element: Text1's id, or the label of a button."""
    return b.js("""const e = document.activeElement;
                   return e.id === 'Text1' ? 'Text1' : e.textContent""")


class Desktop(Screen):
    def test_tab_stays_on_text1(self):
        """Tab and Shift+Tab leave the focus on Text1, also from nowhere; typed numbers reach
        the game after them."""
        for modifiers in (0, browser.SHIFT, 0, browser.SHIFT):
            self.b.key("Tab", modifiers)
            self.assertEqual(focused(self.b), "Text1")
        self.b.js("document.activeElement.blur()")
        self.b.key("Tab")
        self.assertEqual(focused(self.b), "Text1")
        self.b.type("3")
        self.b.key("Enter")
        self.expect_messages([pressed(3)])

    def test_a_press_anywhere_gives_text1_the_focus(self):
        """With the focus lost, a press on the drawing or beside it gives it to Text1, whose
        caret stays where it was, and does what a press there does."""
        self.b.type("12")
        self.b.js("""const t = document.getElementById('Text1');
                     t.setSelectionRange(1, 1); t.blur();""")
        self.b.press(20000, 300)
        self.assertEqual(focused(self.b), "Text1")
        self.assertEqual(self.b.js("return document.getElementById('Text1').selectionStart"), 1)
        self.b.js("document.activeElement.blur()")
        self.b.press(*catalogue_cell(3))
        self.expect_messages([pressed(3)])
        self.assertEqual(focused(self.b), "Text1")

    def test_a_dialog_keeps_the_focus(self):
        """While the help is open Tab, Shift+Tab and a press on its text leave the focus on its
        button; Enter closes it and Text1 has the focus again."""
        self.b.key("F1")
        self.assertEqual(self.b.dialog()["lines"], HELP)
        for modifiers in (0, browser.SHIFT, 0):
            self.b.key("Tab", modifiers)
            self.assertEqual(focused(self.b), "OK")
        box = self.b.js("return document.querySelector('#box p').getBoundingClientRect()")
        for kind in ("mousePressed", "mouseReleased"):
            self.b.cdp("Input.dispatchMouseEvent", type=kind, x=box["x"] + 5, y=box["y"] + 5,
                       button="left", clickCount=1)
        self.assertEqual(focused(self.b), "OK")
        self.b.key("Enter")
        browser.wait_for(lambda: self.b.dialog() is None, "the help to close")
        self.assertEqual(focused(self.b), "Text1")


class TouchScreen(Screen):
    """A tablet with a keyboard: the touch bar shows."""
    viewport = (1024, 768)
    mobile = touch = True

    def test_tab_goes_round_text1_and_the_bar(self):
        """Tab goes from Text1 through the bar's buttons and back, Shift+Tab the other way; Enter
        on a button presses it, and the focus comes back to Text1 when its dialog closes."""
        order = ["説明", "ヒント", "取り除く", "番号入力", "Text1"]
        for label in order:
            self.b.key("Tab")
            self.assertEqual(focused(self.b), label)
        for label in reversed(order[:-1]):
            self.b.key("Tab", browser.SHIFT)
            self.assertEqual(focused(self.b), label)
        self.b.key("Tab", browser.SHIFT)
        self.assertEqual(focused(self.b), "Text1")
        self.b.key("Tab")
        self.b.key("Tab")
        self.assertEqual(focused(self.b), "ヒント")
        self.b.key("Enter")
        self.assertTrue(self.b.dialog()["lines"][0].startswith("完成につながる番号: "))
        self.b.key("Enter")
        browser.wait_for(lambda: focused(self.b) == "Text1", "the focus back on Text1")
        self.assertIsNone(self.b.dialog())
        self.assertEqual(len(self.b.messages()), self.seen)


if __name__ == "__main__":
    browser.main()
