# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
"""Orca speaks the game. Starts Orca with its debug output on a pty, so that it arrives line by
line, then the game; types moves with real X input and reads what Orca said from the SPEECH
OUTPUT records: after every Enter, the message the game wrote and nothing else, once, also when
the same message comes twice; and the focus stays in the text box.
Usage: orca_speaks.py GAME"""
import signal
import subprocess
import sys

from orca_log import Orca, key_echo, same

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

orca = None
game_process = None


def fail(message):
    if orca is not None:
        print(orca.report(), file=sys.stderr)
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
    orca.wait_started()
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
    focus = orca.focus()
    if not focus or focus[-1] != "[text | 番号]":
        fail("the focus left the text box: %s" % (focus[-1:] or "none"))
    print("every message spoken once; the focus stayed on %s" % focus[-1])
except AssertionError as failure:
    fail(str(failure))
finally:
    stop_all()
