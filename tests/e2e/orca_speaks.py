# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
"""Orca speaks the game. Starts Orca with its debug output on a pty, so that it arrives line by
line, then the game; types moves with real X input and reads what Orca said from the SPEECH
OUTPUT records: after every Enter, the message the game wrote and nothing else, once, also when
the same message comes twice; and the focus stays in the text box.
Usage: orca_speaks.py GAME"""
import os
import pty
import re
import select
import signal
import subprocess
import sys
import time

game = sys.argv[1]

TWO_BOARDS = " 同じ色板は２枚までです"
BLOCKED = "番号が押されましたが 置けません\n別の番号を選んでください"
# What is typed before Enter, and the message that the game writes.
STEPS = [
    ("3", " 3番号が押されました"),
    ("3", " 3" + BLOCKED),
    ("3", " 3" + BLOCKED),
    ("", " 3番を取り除きました"),
    ("4", " 4番号が押されました"),
    ("10", "10番号が押されました"),
    ("14", "14番号が押されました"),
    ("10", "10番号が押されました"),
    ("6", " 6番号が押されました"),
    ("1", " 1番号が押されましたが\n" + TWO_BOARDS),
    ("16", "完成おめでとう"),
    ("3", "板を取り除いて\nやり直して下さい"),
]

RECORD = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - SPEECH OUTPUT: '(.*)$")
STAMPED = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ")
CONTINUED = " " * 18  # Orca indents the further lines of a record
# The record's text ends at the quote before the voice Orca spoke it in.
VOICE = re.compile(r"^(.*)'(?: voice=\S+)? ?\{.*\}$", re.DOTALL)
FOCUS = re.compile(r"EVENT MANAGER: locusOfFocus: (.*) activeScript:")


class Orca:
    """Orca running on a pty, and what it has written so far."""

    def __init__(self):
        self.master, slave = pty.openpty()
        # /dev/stdout is the pty: Orca opens its debug file line-buffered. Its own words in
        # English, whatever the machine's locale.
        self.process = subprocess.Popen(
            ["/usr/bin/orca", "--debug-file=/dev/stdout"],
            stdin=subprocess.DEVNULL, stdout=slave, stderr=slave, start_new_session=True,
            env=dict(os.environ, LC_ALL="C.UTF-8", LANGUAGE=""))
        os.close(slave)
        self.lines = []
        self.partial = b""

    def pump(self, seconds):
        ready, _, _ = select.select([self.master], [], [], seconds)
        if not ready:
            return
        try:
            data = os.read(self.master, 1 << 16)
        except OSError:  # Orca closed the pty
            data = b""
        if not data:
            if self.process.poll() is not None:
                fail("Orca ended with status %s" % self.process.returncode)
            return
        *complete, self.partial = (self.partial + data).split(b"\n")
        self.lines += [line.decode("utf-8", "replace").rstrip("\r") for line in complete]

    def spoken(self):
        """The texts of the SPEECH OUTPUT records so far, in order."""
        records = []
        current = None
        for line in self.lines:
            match = RECORD.match(line)
            if match:
                if current is not None:
                    records.append(current)
                current = match.group(1)
            elif current is not None and line.startswith(CONTINUED) and not STAMPED.match(line):
                current += "\n" + line[len(CONTINUED):]
            elif current is not None:
                records.append(current)
                current = None
        if current is not None:
            records.append(current)
        texts = []
        for record in records:
            match = VOICE.match(record)
            texts.append(match.group(1) if match else record)
        return texts

    def wait_for(self, what, condition, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if condition():
                return
            self.pump(0.2)
        if condition():
            return
        fail("waited %d s for %s" % (seconds, what))

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        os.close(self.master)


orca = None
game_process = None


def fail(message):
    if orca is not None:
        tail = "\n".join(orca.lines[-40:])
        print("Orca's last lines:\n" + tail, file=sys.stderr)
        print("Orca said: %r" % orca.spoken(), file=sys.stderr)
    sys.exit(message)


def stop_all():
    if game_process is not None and game_process.poll() is None:
        game_process.send_signal(signal.SIGTERM)
        try:
            game_process.wait(10)
        except subprocess.TimeoutExpired:
            game_process.kill()
            game_process.wait()
    if orca is not None:
        orca.stop()


def same(spoken, message):
    """Orca marks the end of a phrase that ends in a letter with a full stop."""
    return spoken in (message, message + ".")


def key_echo(text):
    return text.strip() == "return" or re.fullmatch(r"\d", text.strip()) is not None


def game_window():
    for _ in range(200):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^ラダミオ$"],
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[0]
        orca.pump(0.1)
    fail("no window titled ラダミオ appeared")


try:
    orca = Orca()
    # The last thing Orca does before it waits for events.
    orca.wait_for("Orca to start",
                  lambda: any("ORCA: Starting registry" in line for line in orca.lines), 60)
    started = len(orca.spoken())
    game_process = subprocess.Popen([game])
    window = game_window()
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=20)
    # Orca tells the player where the focus is: the text box 番号.
    orca.wait_for("Orca to present the text box",
                  lambda: any(text.startswith("番号") for text in orca.spoken()), 30)

    first = len(orca.spoken())
    print("The game came up: Orca said %r" % orca.spoken()[started:first])
    for typed, message in STEPS:
        mark = len(orca.spoken())
        if typed:
            subprocess.run(["xdotool", "type", "--delay", "50", typed], check=True, timeout=20)
        subprocess.run(["xdotool", "key", "Return"], check=True, timeout=20)
        orca.wait_for("Orca to say %r" % message,
                      lambda: any(same(t, message) for t in orca.spoken()[mark:]), 30)
        said = [t for t in orca.spoken()[mark:] if not key_echo(t)]
        print("%-3s Enter: Orca said %r" % (typed, said))

    said = [t for t in orca.spoken()[first:] if not key_echo(t)]
    expected = [message for _, message in STEPS]
    if len(said) != len(expected) or not all(map(same, said, expected)):
        fail("Orca said %r\nbut the game wrote %r" % (said, expected))
    focus = [m.group(1) for m in map(FOCUS.search, orca.lines) if m]
    if not focus or focus[-1] != "[text | 番号]":
        fail("the focus left the text box: %s" % (focus[-1:] or "none"))
    print("every message spoken once; the focus stayed on %s" % focus[-1])
finally:
    stop_all()
