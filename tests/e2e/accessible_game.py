# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
"""The game as an AT-SPI client sees it. Finds the window titled ラダミオ; types a move and a
take-off with real X input; then plays a whole game through the catalogue's buttons alone, by
their default action, and prints the frame and the catalogue after three boards. After every
step the message label reads the message and its notification was shown anew, the frame's cells
read what lies on them, and the text box keeps the focus, empty.
Usage: accessible_game.py"""
import subprocess
import sys

import pyatspi
from gi.repository import GLib

BLOCKED = "番号が押されましたが 置けません\n別の番号を選んでください"
FREE = "空き"


def find_window():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        for window in app:
            if window is not None and window.name == "ラダミオ":
                return window
    return None


def find_all(node, role):
    found = [node] if node.getRole() == role else []
    for child in node:
        if child is not None:
            found += find_all(child, role)
    return found


def find_one(node, role, what):
    found = find_all(node, role)
    if len(found) != 1:
        sys.exit("%d %s in the tree, not one" % (len(found), what))
    return found[0]


def tree(node, depth=0):
    """The tree under node, one object a line; a table's cells row by row."""
    line = "  " * depth + "%s %r" % (node.getRoleName(), node.name)
    if node.description:
        line += " — %s" % node.description
    lines = [line]
    if node.getRole() == pyatspi.ROLE_TABLE:
        cells = node.queryTable()
        for row, names in enumerate(frame_rows(node)):
            lines.append("  " * (depth + 1) + "%s: %s" %
                         (cells.getRowDescription(row), " | ".join(names)))
        return lines
    for child in node:
        if child is not None:
            lines += tree(child, depth + 1)
    return lines


def frame_rows(table):
    cells = table.queryTable()
    return [[cells.getAccessibleAt(row, col).name for col in range(cells.nColumns)]
            for row in range(cells.nRows)]


def run_until(condition, seconds):
    """Runs the event loop until the condition holds, for at most `seconds`."""
    outcome = {"met": condition()}
    if outcome["met"]:
        return True

    def check():
        if condition():
            outcome["met"] = True
            pyatspi.Registry.stop()
            return False
        return True

    def give_up():
        pyatspi.Registry.stop()
        return False

    check_id = GLib.timeout_add(50, check)
    give_up_id = GLib.timeout_add(int(seconds * 1000), give_up)
    pyatspi.Registry.start()
    for source in (check_id, give_up_id):
        if GLib.MainContext.default().find_source_by_id(source):
            GLib.source_remove(source)
    return outcome["met"]


window = None
for _ in range(200):
    window = find_window()
    if window is not None:
        break
    GLib.usleep(100000)
if window is None:
    sys.exit("no window titled ラダミオ in the accessibility tree")

status_bar = find_one(window, pyatspi.ROLE_STATUS_BAR, "status bars")
notification = find_one(status_bar, pyatspi.ROLE_NOTIFICATION, "notifications")
label = find_one(notification, pyatspi.ROLE_LABEL, "message labels")
entry = find_one(window, pyatspi.ROLE_TEXT, "text boxes")
table = find_one(window, pyatspi.ROLE_TABLE, "tables")
buttons = find_all(window, pyatspi.ROLE_PUSH_BUTTON)
if entry.name != "番号":
    sys.exit("the text box is called %r, not 番号" % entry.name)
start = [[FREE + "、カーソル"] + [FREE] * 7, [FREE] * 8, [FREE] * 8]
if table.name != "枠" or frame_rows(table) != start:
    sys.exit("the frame does not start empty:\n" + "\n".join(tree(table)))
if [b.name for b in buttons] != ["%d番" % n for n in range(1, 17)]:
    sys.exit("the catalogue's buttons are %r" % [b.name for b in buttons])
button = {n: buttons[n - 1] for n in range(1, 17)}

# A client that keeps names learns new ones from these events; the game sends them only to
# clients that listen.
pyatspi.Registry.registerEventListener(lambda event: None, "object:property-change:accessible-name")
shown = []
pyatspi.Registry.registerEventListener(
    lambda event: shown.append(label.name) if event.source == notification and event.detail1
    else None, "object:state-changed:showing")


def step(what, act, message):
    """Does one step and waits until the label reads the message, announced by the
    notification; the text box must keep the focus and end empty."""
    before = len(shown)
    act()
    if not run_until(lambda: len(shown) > before and label.name == message, 15):
        sys.exit("after %s: label %r, shown %r; expected %r" %
                 (what, label.name, shown[before:], message))
    if len(shown) != before + 1:
        sys.exit("after %s the notification was shown %d times" % (what, len(shown) - before))
    states = entry.getState()
    if not states.contains(pyatspi.STATE_FOCUSED):
        sys.exit("after %s the text box lost the focus" % what)
    if entry.queryText().getText(0, -1) != "":
        sys.exit("after %s the text box is not empty" % what)
    print("%-22s %r" % (what, message))


def typed(text):
    def act():
        if text:
            subprocess.run(["xdotool", "type", "--delay", "50", text], check=True, timeout=20)
        subprocess.run(["xdotool", "key", "Return"], check=True, timeout=20)
    return act


def press(n):
    def act():
        if not button[n].queryAction().doAction(0):
            sys.exit("button %d did not take its action" % n)
    return act


step("typed 4, Enter", typed("4"), " 4番号が押されました")
step("typed Enter", typed(""), " 4番を取り除きました")

# A whole game through the buttons alone.
step("pressed 4番", press(4), " 4番号が押されました")
step("pressed 1番", press(1), " 1" + BLOCKED)
step("pressed 10番", press(10), "10番号が押されました")
step("pressed 14番", press(14), "14番号が押されました")
after_three = [
    ["4番 紺", "4番 紺", "4番 紺", "14番 青緑", "14番 青緑", FREE, FREE, FREE],
    ["4番 紺", "10番 緑", "14番 青緑", "14番 青緑", FREE, FREE, FREE, FREE],
    ["10番 緑", "10番 緑", "10番 緑", FREE + "、カーソル", FREE, FREE, FREE, FREE],
]
if not run_until(lambda: frame_rows(table) == after_three, 5):
    sys.exit("after three boards the frame reads %r" % frame_rows(table))
print("\nAfter three boards:")
print("\n".join(tree(window)))
print()

step("pressed 10番", press(10), "10番号が押されました")
step("pressed 6番", press(6), " 6番号が押されました")
step("pressed 16番", press(16), "完成おめでとう")
full = [
    ["4番 紺", "4番 紺", "4番 紺", "14番 青緑", "14番 青緑", "6番 水色", "6番 水色", "6番 水色"],
    ["4番 紺", "10番 緑", "14番 青緑", "14番 青緑", "10番 赤", "16番 赤紫", "16番 赤紫", "6番 水色"],
    ["10番 緑", "10番 緑", "10番 緑", "10番 赤", "10番 赤", "10番 赤", "16番 赤紫", "16番 赤紫"],
]
if not run_until(lambda: frame_rows(table) == full, 5):
    sys.exit("the completed frame reads %r" % frame_rows(table))
step("pressed 3番", press(3), "板を取り除いて\nやり直して下さい")
# The timer runs again, and the cursor bar blinks on the sixth board's anchor.
full[1][5] += "、カーソル"
if not run_until(lambda: frame_rows(table) == full, 5):
    sys.exit("the full frame reads %r" % frame_rows(table))
print("the whole game played through the buttons; the frame reads %r" % full)
