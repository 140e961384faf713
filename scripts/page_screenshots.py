#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
"""Takes the pictures of the page on other screens that the README shows: a phone held upright and
sideways (390 x 844 CSS pixels at three device pixels to one, by touch), a 700 x 450 window, and
the page zoomed to 300 %, each after the same three moves typed as numbers.

page_screenshots.py SITE_DIR OUTPUT_DIR"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import browser  # noqa: E402

MOVES = ["4", "10", "14"]
# name: the browser window (CSS pixels), the screen's ratio, the emulated phone (or None), zoom.
SCREENS = {
    "page-phone-upright": ((450, 900), 3, (390, 844), 1),
    "page-phone-sideways": ((900, 450), 3, (844, 390), 1),
    "page-window-700x450": ((700, 450), 1, None, 1),
    "page-zoom-300": ((1600, 900), 1, None, 3),
}


def take(site, name, window, ratio, phone, zoom, folder):
    b = browser.Browser(site, *window, ratio=ratio)
    try:
        if phone:
            b.emulate(*phone, mobile=True, touch=True)
        b.open()
        if zoom != 1:
            b.zoom(zoom)
        for n in MOVES:
            b.type(n)
            b.key("Enter")
        b.wait_messages(1 + len(MOVES))
        # The cursor bar lit on its cell, (4, 3), at a tick.
        browser.wait_for(lambda: b.colours([(4965, 1275)])[0] == (255, 255, 255), "a lit bar")
        path = os.path.join(folder, name + ".png")
        b.screenshot().save(path, optimize=True)
        print("wrote", path)
    finally:
        b.quit()


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    site, folder = sys.argv[1:]
    for name, (window, ratio, phone, zoom) in SCREENS.items():
        take(site, name, window, ratio, phone, zoom, folder)


if __name__ == "__main__":
    main()
