# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
"""Orca reads the page in Debian's Chromium, in a window, as a blind player hears it: Text1's
name when the page opens; after every key, the message the game wrote and nothing else, once and
in order, also when the same message comes twice; the help once when it opens and nothing again
when it closes; and a pattern chosen through the catalogue's button as assistive technology
presses it. Keys go in as real X input; what Orca spoke is read from its SPEECH OUTPUT records.
orca_test.py SITE_DIR, run by orca.sh on an X server, buses and speech server of its own."""
import os
import subprocess
import sys
import unittest

import pyatspi

import browser

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from orca_log import Orca, key_echo  # noqa: E402

HELP = ["6枚の色板を使って枠のなかを埋めて下さい", "同じ色板は2枚まで使えます",
        "左クリックで板をを置きます 右クリックで板を取り除きます"]
BLOCKED = "番号が押されましたが 置けません\n別の番号を選んでください"
FULL = "板を取り除いて\nやり直して下さい"
# Orca's words about itself, not the page's.
MODES = ("Focus mode", "Browse mode")
# How long Orca may take to say something: Chromium and Orca share two busy cores.
SECONDS = 60


def said(utterance, message):
    """Orca speaks a live region's text as the page lays it out, without blanks at the ends of
    its lines, and may end it with a full stop."""
    lines = "\n".join(line.strip() for line in message.split("\n"))
    return utterance.strip() in (lines, lines + ".")


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, timeout=20)


def find(node, role, name=None):
    """The first object of `role` (and `name`) under `node`, breadth first."""
    return pyatspi.findDescendant(
        node, lambda x: x is not None and x.getRole() == role and name in (None, x.name),
        breadth_first=True)


class Orca43(unittest.TestCase):
    def setUp(self):
        self.orca = Orca()
        self.addCleanup(self.orca.stop)
        self.orca.wait_started()
        # Chromium turns its accessibility on from the start, as for a desktop whose screen
        # reader is on: enabled later, on demand, it reports the page as loaded again.
        self.b = browser.Browser(browser.SITE, width=1200, height=800, headless=False,
                                 flags=["--force-renderer-accessibility"])
        self.addCleanup(self.b.quit)
        found = []

        def window():
            found[:] = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "chromium"],
                                      capture_output=True, text=True).stdout.split()
            return found

        self.orca.wait_for("Chromium's window", window, SECONDS)
        xdotool("windowfocus", "--sync", found[0])
        self.seen = 0

    def run(self, result=None):
        """A failure tells what Orca said last."""
        result = result or self.defaultTestResult()
        failed = len(result.failures) + len(result.errors)
        super().run(result)
        if len(result.failures) + len(result.errors) > failed and hasattr(self, "orca"):
            print(self.orca.report(), file=sys.stderr)
        return result

    def spoken(self):
        """What Orca said since the last look, but for its echo of keys and its modes."""
        texts = self.orca.spoken()[self.seen:]
        self.seen += len(texts)
        return [t for t in texts if not key_echo(t) and t.strip() not in MODES]

    def wait_said(self, what, condition):
        self.orca.wait_for(what, lambda: any(map(condition, self.orca.spoken()[self.seen:])),
                           SECONDS)

    def enter(self, typed, message):
        """Types a number and Enter; Orca says the message the game wrote, and nothing else."""
        if typed:
            xdotool("type", "--delay", "50", typed)
        xdotool("key", "Return")
        self.wait_said(repr(message), lambda t: said(t, message))
        texts = self.spoken()
        self.assertEqual(len(texts), 1, "after %r Enter Orca said %r" % (typed, texts))
        self.assertTrue(said(texts[0], message), "after %r Enter Orca said %r, not %r" % (
            typed, texts[0], message))

    def dialog(self, key, lines):
        """The key opens a dialog: Orca reads each of its lines once, with the focus on its OK
        button; Enter closes it: Orca says only that the focus is back on Text1."""
        xdotool("key", key)
        self.wait_said("the dialog", lambda t: lines[-1] in t)
        self.wait_said("the focus on OK", lambda t: t.startswith("OK"))
        texts = self.spoken()
        for line in lines:
            self.assertEqual(sum(line in t for t in texts), 1, "%s: Orca said %r" % (key, texts))
        xdotool("key", "Return")
        self.wait_said("the focus back on Text1", lambda t: t.startswith("番号"))
        texts = self.spoken()
        self.assertEqual(len(texts), 1, "closing the dialog, Orca said %r" % texts)

    def test_orca_reads_the_page(self):
        self.b.open()
        self.wait_said("Text1's name", lambda t: t.startswith("番号"))
        self.wait_said("the first prompt", lambda t: said(t, "置き方の番号は"))
        opening = self.spoken()
        self.assertEqual([t for t in opening if said(t, "置き方の番号は")], ["置き方の番号は"],
                         opening)

        self.enter("3", " 3番号が押されました")
        self.enter("3", " 3" + BLOCKED)
        self.enter("3", " 3" + BLOCKED)
        self.enter("", " 3番を取り除きました")

        self.dialog("F1", HELP)
        self.enter("4", " 4番号が押されました")
        self.dialog("F2", ["完成につながる番号: "])
        self.enter("10", "10番号が押されました")

        # The catalogue's button 14番 pressed as a screen reader presses it, by its action: the
        # focus stays in Text1.
        document = find(pyatspi.Registry.getDesktop(0), pyatspi.ROLE_DOCUMENT_WEB, "ラダミオ")
        self.assertEqual(find(document, pyatspi.ROLE_TABLE).name, "枠")
        button = find(document, pyatspi.ROLE_PUSH_BUTTON, "14番")
        self.assertTrue(button.queryAction().doAction(0))
        self.wait_said("the message of 14", lambda t: said(t, "14番号が押されました"))
        self.assertEqual(self.spoken(), ["14番号が押されました"])

        for typed, message in [("10", "10番号が押されました"), ("6", " 6番号が押されました"),
                               ("1", " 1番号が押されましたが\n 同じ色板は２枚までです"),
                               ("16", "完成おめでとう"), ("3", FULL), ("5", FULL)]:
            self.enter(typed, message)
        self.assertEqual(self.orca.focus()[-1], "[entry | 番号]")


if __name__ == "__main__":
    browser.main()
