# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
"""What assistive technology finds in the page, as headless Chromium exposes it: the frame as the
table 枠 whose cells say what lies on them and where the cursor blinks, and the catalogue as the
buttons 1番 to 16番 described by colour and squares, in the window's words; the buttons choose
their pattern; both lie unseen over the drawing, take no presses and no focus; the message box
keeps the focus while it is open.

accessible_test.py SITE_DIR"""

import browser

FREE = "空き"
CURSOR = "、カーソル"
COLUMNS = ["%d列目" % c for c in range(1, 9)]
ROWS = ["%d行目" % r for r in range(1, 4)]
START = [[FREE + CURSOR] + [FREE] * 7, [FREE] * 8, [FREE] * 8]
AFTER_THREE = [
    ["4番 紺", "4番 紺", "4番 紺", "14番 青緑", "14番 青緑", FREE, FREE, FREE],
    ["4番 紺", "10番 緑", "14番 青緑", "14番 青緑", FREE, FREE, FREE, FREE],
    ["10番 緑", "10番 緑", "10番 緑", FREE + CURSOR, FREE, FREE, FREE, FREE],
]
COMPLETE = [
    ["4番 紺", "4番 紺", "4番 紺", "14番 青緑", "14番 青緑", "6番 水色", "6番 水色", "6番 水色"],
    ["4番 紺", "10番 緑", "14番 青緑", "14番 青緑", "10番 赤", "16番 赤紫", "16番 赤紫", "6番 水色"],
    ["10番 緑", "10番 緑", "10番 緑", "10番 赤", "10番 赤", "10番 赤", "16番 赤紫", "16番 赤紫"],
]
# The last board's anchor, row and column, where the cursor blinks again once the timer runs.
LAST_ANCHOR = (2, 6)
DESCRIPTIONS = {
    1: "紺。2行上は右に1列。1行上は右に1列。起点の行は起点、右に1列。",
    4: "紺。起点の行は起点、右に1列、右に2列。1行下は起点の列。",
    10: "緑。1行上は右に1列。起点の行は起点、右に1列、右に2列。",
    16: "青緑。起点の行は起点、右に1列。1行下は右に1列、右に2列。",
}
FULL_GAME = [4, 10, 14, 10, 6, 16]


def pressed(n):
    return ("  %d" % n)[-2:] + "番号が押されました"


def with_cursor(frame, row, col):
    return [[words + CURSOR if (r, c) == (row, col) else words
             for c, words in enumerate(cells, 1)] for r, cells in enumerate(frame, 1)]


class Accessible(browser.PageTest):
    def setUp(self):
        super().setUp()
        self.b.wait_messages(1)

    def tearDown(self):
        self.assertEqual(self.b.errors(), [])

    def table(self):
        """The frame's table as screen readers find it: its name, its column headers, and its rows,
        each its header and the names of its cells."""
        nodes = self.b.accessible()
        start = [n["role"] for n in nodes].index("table")
        end = [n["role"] for n in nodes].index("button")
        parts = nodes[start + 1:end]
        rows = []
        for node in parts:
            if node["role"] == "rowheader":
                rows.append((node["name"], []))
            elif node["role"] == "cell" and rows:
                rows[-1][1].append(node["name"])
        return (nodes[start]["name"], [n["name"] for n in parts if n["role"] == "columnheader"],
                rows)

    def frame(self):
        """The names of the frame's cells, row by row."""
        return [cells for _, cells in self.table()[2]]

    def wait_frame(self, expected):
        browser.wait_for(lambda: self.frame() == expected, "the frame %r, have %r" % (
            expected, self.frame()))

    def buttons(self):
        return [n for n in self.b.accessible() if n["role"] == "button"]

    def click(self, n):
        """Pattern n's button pressed as assistive technology presses it: its default action, a
        click on it."""
        self.b.js("document.querySelectorAll('#described [role=button]')[arguments[0]].click()",
                  n - 1)

    def test_the_frame_and_the_catalogue_at_start(self):
        """The frame is the table 枠, its columns 1列目 to 8列目 and its rows 1行目 to 3行目, every cell
        free and the cursor on the first; the catalogue is the buttons 1番 to 16番, each described
        by its colour and squares; nothing else in the page is a table or a button."""
        self.assertEqual(self.table(), ("枠", COLUMNS, list(zip(ROWS, START))))
        buttons = self.buttons()
        self.assertEqual([b["name"] for b in buttons], ["%d番" % n for n in range(1, 17)])
        for n, words in DESCRIPTIONS.items():
            with self.subTest(pattern=n):
                self.assertEqual(buttons[n - 1].get("description"), words)
        self.assertTrue(all(b.get("description") for b in buttons))
        self.assertEqual([n["role"] for n in self.b.accessible()].count("table"), 1)

    def test_cells_follow_every_move(self):
        """The cells say what lies on them after every event that changes it: boards put down, the
        cursor moved, the cursor stopped when the frame is complete and blinking again on the last
        board's anchor after a refusal, a board taken off."""
        for n in FULL_GAME[:3]:
            self.b.type(str(n))
            self.b.key("Enter")
        self.wait_frame(AFTER_THREE)
        for n in FULL_GAME[3:]:
            self.b.type(str(n))
            self.b.key("Enter")
        self.wait_frame(COMPLETE)
        self.b.type("3")
        self.b.key("Enter")
        self.wait_frame(with_cursor(COMPLETE, *LAST_ANCHOR))
        self.b.press(9000, 9000, button="right")
        taken_off = [[FREE if words == "16番 赤紫" else words for words in cells]
                     for cells in COMPLETE]
        browser.wait_for(lambda: [[w.replace(CURSOR, "") for w in cells]
                                  for cells in self.frame()] == taken_off, "16 taken off")
        self.assertEqual(sum(w.endswith(CURSOR) for cells in self.frame() for w in cells), 1)

    def test_buttons_choose_their_pattern(self):
        """Pressing a pattern's button puts it down as a press on the pattern does, Text1 keeping
        the focus, empty; a whole game is played by the buttons alone. While the help is open a
        button does nothing."""
        self.b.key("F1")
        browser.wait_for(self.b.dialog, "the help")
        self.click(4)
        self.b.key("Enter")
        browser.wait_for(lambda: self.b.dialog() is None, "the help to close")
        self.assertEqual(self.b.messages(), ["置き方の番号は"])
        for count, n in enumerate(FULL_GAME, 2):
            self.click(n)
            self.assertEqual(self.b.wait_messages(count)[-1],
                             "完成おめでとう" if n == FULL_GAME[-1] else pressed(n))
            self.assertEqual(self.b.js("return document.activeElement.id"), "Text1")
            self.assertEqual(self.b.text1(), "")
        self.wait_frame(COMPLETE)

    def test_unseen_untouchable_and_no_tab_stops(self):
        """The table's cells lie over the frame's cells and the buttons over their patterns' anchor
        cells; yet the page looks the same without them, a press there reaches the drawing, and
        none of them takes the focus."""
        cells, buttons = self.b.js("""
            const centre = (e) => { const r = e.getBoundingClientRect();
                                    return [(r.left + r.right) / 2, (r.top + r.bottom) / 2]; };
            const layer = document.getElementById('described');
            return [[...layer.querySelectorAll('td')].slice(1).map(centre),
                    [...layer.querySelectorAll('[role=button]')].map(centre)];""")
        expected_cells = [((3400 + 350 * c + 175) / 15, (550 + 350 * r - 175) / 15)
                          for r in range(1, 4) for c in range(1, 9)]
        expected_buttons = [((2000 + 2100 * c + 175) / 15, (3000 + 1400 * r - 175) / 15)
                            for r in range(4) for c in range(4)]
        for have, want in zip(cells + buttons, expected_cells + expected_buttons):
            self.assertAlmostEqual(have[0], want[0], delta=0.5)
            self.assertAlmostEqual(have[1], want[1], delta=0.5)
        self.assertEqual(len(cells + buttons), 24 + 16)

        self.assertEqual(self.b.js("""return arguments[0].map(([x, y]) =>
            document.elementFromPoint(x, y).id)""", cells + buttons), ["surface"] * 40)
        self.assertEqual(self.b.js("""
            for (const e of document.querySelectorAll('#described *')) e.focus();
            return document.activeElement.id;"""), "Text1")

        # Still: the cursor bar and Text1's caret blink.
        self.b.js("""for (const id of window.__intervals) clearInterval(id);
                     document.getElementById('Text1').style.caretColor = 'transparent';""")
        shown = self.b.cdp("Page.captureScreenshot")["data"]
        self.b.js("document.getElementById('described').style.display = 'none'")
        self.assertEqual(self.b.cdp("Page.captureScreenshot")["data"], shown)

    def test_the_message_box(self):
        """The help is a modal dialog named by its title and described by its lines; the focus
        goes to its OK button and stays in the box until Escape closes it, then returns to Text1."""
        self.b.key("F1")
        browser.wait_for(self.b.dialog, "the help")
        dialog = [n for n in self.b.accessible() if n["role"] == "dialog"]
        self.assertEqual(len(dialog), 1)
        self.assertEqual(dialog[0]["name"], "ラダミオ")
        self.assertTrue(dialog[0].get("description", "").startswith("6枚の色板を使って"), dialog)
        self.assertEqual(self.b.js("return document.getElementById('box').ariaModal"), "true")
        self.b.js("document.getElementById('Text1').focus()")
        self.assertEqual(self.b.dialog()["focused"], "OK")
        self.b.key("Escape")
        browser.wait_for(lambda: self.b.dialog() is None, "Escape to close the help")
        self.assertEqual(self.b.js("return document.activeElement.id"), "Text1")
        self.assertEqual(self.b.messages(), ["置き方の番号は"])


if __name__ == "__main__":
    browser.main()
