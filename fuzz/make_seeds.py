#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
"""Writes the fuzzer's seed corpus: complete games by keyboard, by mouse, by Enter on typed
texts and by direct selections, in the event format input_fuzzer.cpp reads.
Usage: make_seeds.py SEED_DIR"""
import math
import os
import struct
import sys

FULL_GAME = [4, 10, 14, 10, 6, 16]
KEY, PRESS, TICK, ENTER, SELECT = range(5)


def key(code=0, char=None, shift=0):
    return struct.pack("<BhBBH", KEY, code, shift, 1 if char is not None else 0, char or 0)


def typed(text):
    return b"".join(key(char=ord(c)) for c in text)


def press(button, x, y):
    return struct.pack("<BbBff", PRESS, button, 0, x, y)


def tick():
    return struct.pack("<B", TICK)


def enter(text):
    raw = text.encode("utf-8")
    return struct.pack("<BB", ENTER, len(raw)) + raw


def select_int(n):
    return struct.pack("<BBh", SELECT, 0, n)


def select_double(v):
    return struct.pack("<BBd", SELECT, 1, v)


def pattern_point(n):
    row, column = divmod(n - 1, 4)
    return 2000 + 2100 * column + 175, 3000 + 1400 * row - 175


seeds = {
    "keyboard_game": b"".join(typed("%d\r" % n) + tick() for n in FULL_GAME)
    + typed("3\r") + key(code=112) + key(code=113) + typed("?\r")
    + b"".join(typed("\r") for _ in FULL_GAME) + typed(" 5 q"),
    "mouse_game": b"".join(press(1, *pattern_point(n)) + tick() for n in FULL_GAME)
    + press(1, 100, 100) + b"".join(press(2, 5000, 5000) for _ in FULL_GAME),
    "typed_texts": b"".join(enter(t) for t in ["４", "１０", " 14 ", "1e1", "6.4", "１６", "7a", "", "－３"]),
    "selections": b"".join(select_int(n) for n in FULL_GAME)
    + select_double(2.5) + select_double(math.nan) + select_double(math.inf)
    + select_int(-32768) + select_int(32767),
}

os.makedirs(sys.argv[1], exist_ok=True)
for name, data in seeds.items():
    with open(os.path.join(sys.argv[1], name), "wb") as f:
        f.write(data)
print("wrote %d seeds to %s" % (len(seeds), sys.argv[1]))
