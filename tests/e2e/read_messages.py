# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
"""A screen reader's view of the game, through AT-SPI: finds the window titled ラダミオ, prints
its accessibility tree, types a move with real X input, and waits until the message label both
announces a change of its name and reads the message the move wrote.
Usage: read_messages.py TYPED EXPECTED-MESSAGE"""
import subprocess
import sys

import pyatspi
from gi.repository import GLib

typed, expected = sys.argv[1], sys.argv[2]


def find_window():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        for window in app:
            if window is not None and window.name == "ラダミオ":
                return app, window
    return None, None


def tree(node, depth=0):
    lines = ["  " * depth + "%s %r" % (node.getRoleName(), node.name)]
    for child in node:
        if child is not None:
            lines += tree(child, depth + 1)
    return lines


def find(node, role):
    if node.getRole() == role:
        return node
    for child in node:
        if child is not None:
            found = find(child, role)
            if found is not None:
                return found
    return None


app, window = None, None
for _ in range(100):
    app, window = find_window()
    if window is not None:
        break
    GLib.usleep(100000)
if window is None:
    sys.exit("no window titled ラダミオ in the accessibility tree")

label = find(window, pyatspi.ROLE_LABEL)
entry = find(window, pyatspi.ROLE_TEXT) or find(window, pyatspi.ROLE_ENTRY)
if label is None or entry is None:
    sys.exit("the tree lacks the message label or the text box:\n" + "\n".join(tree(window)))
print("application %r" % app.name)
print("\n".join(tree(window)))
if entry.name != "番号":
    sys.exit("the text box is called %r, not 番号" % entry.name)

announced = []
outcome = {"ok": False}


def on_name_change(event):
    if event.source == label:
        announced.append(event.source.name)


def check():
    if announced and label.name == expected:
        outcome["ok"] = True
        pyatspi.Registry.stop()
        return False
    return True


def give_up():
    pyatspi.Registry.stop()
    return False


def type_move():
    subprocess.run(["xdotool", "type", "--delay", "50", typed], check=True)
    subprocess.run(["xdotool", "key", "Return"], check=True)
    return False


pyatspi.Registry.registerEventListener(on_name_change, "object:property-change:accessible-name")
GLib.timeout_add(300, type_move)
GLib.timeout_add(100, check)
GLib.timeout_add(15000, give_up)
pyatspi.Registry.start()

print("after typing %s and Enter: label %r; announced %r" % (typed, label.name, announced))
if not outcome["ok"]:
    sys.exit("the label did not announce %r" % expected)
