# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
"""The page's start-up drawing against the desktop's, at device pixel ratios 1 and 2.

drawing_test.py SITE_DIR DESKTOP_DRAWING: DESKTOP_DRAWING renders the desktop window's start-up
(see tests/desktop_drawing.cpp). Boxes and points must match pixel for pixel. Text is held to a
tolerance: both draw the same face (IPAPGothic here) at the same size and place, but Chromium's
and Qt's rasterisers hint, smooth and round the baseline each their own way (measured: ink within
8 %, centres within 1 px)."""
import base64
import io
import math
import os
import subprocess
import sys
import tempfile
import unittest

from PIL import Image

import browser

# Text: the glyphs' ink may differ this much, in total, in centre and in extent; a line's baseline
# may round to the next pixel, but over all lines the centres agree to within half a pixel.
INK_RATIO = (0.8, 1.25)
CENTRE_PX = 1.5
EXTENT_PX = 2
MEAN_CENTRE_PX = 0.5
# Text zones reach this far around the desktop's text box, for glyphs that overhang it.
ZONE_MARGIN_PX = 3
# The point that starts a message's second line lies one line height below the first line. Qt
# reads the face's descent from its Windows metrics (401/2048 em), Chromium from its hhea
# metrics (246/2048 em), so the line heights differ by about 1.2 CSS px at 12 points. Per CSS px:
SECOND_LINE_PX = 2


def device(twips, ratio):
    """Twips to the device pixel they lie in, as both surfaces map them."""
    return math.floor(twips * 96 / 1440 * ratio + 0.5)


class Picture:
    """An RGB picture as rows of bytes."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    @classmethod
    def load(cls, path):
        image = Image.open(path).convert("RGB")
        return cls(image.width, image.height, image.tobytes())

    def at(self, x, y):
        i = 3 * (y * self.width + x)
        return self.data[i:i + 3]


BLACK = b"\0\0\0"
WHITE = b"\xff\xff\xff"


class StartupDrawing(unittest.TestCase):
    ratio = 1

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory(prefix="radamio-desktop.")
        texts = os.path.join(cls.folder.name, "texts.txt")
        cls.desktop = cls.desktop_drawing("startup.png", "--texts", texts)
        cls.ticked = cls.desktop_drawing("startup_tick.png", "--tick")
        cls.boxes = cls.desktop_drawing("startup_boxes.png", "--no-text")
        with open(texts) as lines:
            cls.texts = [tuple(map(float, line.split())) for line in lines]
        cls.browser = browser.Browser(browser.SITE, ratio=cls.ratio)
        try:
            cls.browser.open()
            cls.page = Picture(*cls.browser.canvas_pixels())
        except Exception:
            cls.browser.quit()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.folder.cleanup()

    @classmethod
    def desktop_drawing(cls, name, *options):
        """The desktop's start-up at this ratio, with the given options: the surface after the
        load event; after the first tick, which draws the cursor bar (--tick); or with every
        text left out, its boxes and points alone (--no-text). --texts writes each text's cell
        in device pixels: left top width height."""
        path = os.path.join(cls.folder.name, name)
        subprocess.run([DESKTOP_DRAWING, "--scale", str(cls.ratio), *options, "--write", path],
                       check=True)
        return Picture.load(path)

    def zones(self):
        m = ZONE_MARGIN_PX
        return [(math.floor(x) - m, math.floor(y) - m, math.ceil(x + w) + m, math.ceil(y + h) + m)
                for x, y, w, h in self.texts]

    @staticmethod
    def in_zone(x, y, zones):
        return any(x0 <= x < x1 and y0 <= y < y1 for x0, y0, x1, y1 in zones)

    def second_line_point(self, picture):
        """The row of the point that starts the message's second line: a lone white pixel in the
        message area's left column, below the first line's point."""
        x = device(7000, self.ratio)
        rows = [y for y in range(device(500, self.ratio) + 1, device(2000, self.ratio) + 1)
                if picture.at(x, y) == WHITE and picture.at(x - 1, y) == BLACK
                and picture.at(x + 1, y) == BLACK]
        self.assertEqual(len(rows), 1, rows)
        return rows[0]

    def points_apart(self):
        """The second line's point, in the page and on the desktop: its pixels in both."""
        x = device(7000, self.ratio)
        return {(x, self.second_line_point(self.page)), (x, self.second_line_point(self.desktop))}

    def test_canvas_is_drawn_at_the_device_pixel_ratio(self):
        """The canvas covers all the game draws, (0, 0) to (15000, 7900) twips, one canvas pixel
        to a device pixel, and shows them one to one."""
        self.assertEqual((self.page.width, self.page.height),
                         (device(15000, self.ratio) + 1, device(7900, self.ratio) + 1))
        shown = self.browser.js("""
            const c = document.getElementById('surface'), r = c.getBoundingClientRect();
            return [r.left, r.top, r.width * devicePixelRatio, r.height * devicePixelRatio];""")
        self.assertEqual(shown[:2], [0, 0])
        self.assertAlmostEqual(shown[2], self.page.width, places=3)
        self.assertAlmostEqual(shown[3], self.page.height, places=3)
        self.assertEqual(self.browser.errors(), [])

    def row(self, picture, y):
        return picture.data[3 * picture.width * y:3 * (picture.width * y + self.page.width)]

    def test_boxes_and_points_match_the_desktop_pixel_for_pixel(self):
        """Outside the text every pixel is the desktop's, the cursor bar as before or after its
        first tick; the second line's point lies one line height down in each."""
        zones = self.zones()
        apart = self.points_apart()
        bar = [(x, y) for y in range(self.page.height)
               if self.row(self.desktop, y) != self.row(self.ticked, y)
               for x in range(self.page.width) if self.desktop.at(x, y) != self.ticked.at(x, y)]
        self.assertGreater(len(bar), 0)
        self.assertIn({self.page.at(x, y) for x, y in bar},
                      ({self.desktop.at(*bar[0])}, {self.ticked.at(*bar[0])}))
        bar = set(bar)
        wrong = [(x, y) for y in range(self.page.height)
                 if self.row(self.page, y) != self.row(self.desktop, y)
                 for x in range(self.page.width)
                 if self.page.at(x, y) != self.desktop.at(x, y) and (x, y) not in bar
                 and (x, y) not in apart and not self.in_zone(x, y, zones)]
        self.assertEqual(wrong[:10], [], "%d pixels differ" % len(wrong))
        self.assertLessEqual(abs(self.second_line_point(self.page) -
                                 self.second_line_point(self.desktop)),
                             SECOND_LINE_PX * self.ratio)

    def test_text_matches_the_desktop_within_tolerance(self):
        """Each text line: the boxes under it exact, its ink like the desktop's in amount, centre
        and extent."""
        apart = self.points_apart()
        offsets = []
        for zone, text in zip(self.zones(), self.texts):
            with self.subTest(text_at=text[:2]):
                page, desktop = self.ink(self.page, zone, apart), self.ink(self.desktop, zone,
                                                                           apart)
                offsets.append([p - d for p, d in zip(page["centre"], desktop["centre"])])
                self.assertEqual(page["boxes"], desktop["boxes"])
                self.assertGreater(desktop["total"], 0)
                ratio = page["total"] / desktop["total"]
                self.assertTrue(INK_RATIO[0] <= ratio <= INK_RATIO[1], ratio)
                for axis in (0, 1):
                    self.assertLessEqual(abs(page["centre"][axis] - desktop["centre"][axis]),
                                         CENTRE_PX * self.ratio)
                for edge in range(4):
                    self.assertLessEqual(abs(page["extent"][edge] - desktop["extent"][edge]),
                                         EXTENT_PX * self.ratio)
        for axis in (0, 1):
            mean = sum(o[axis] for o in offsets) / len(offsets)
            self.assertLessEqual(abs(mean), MEAN_CENTRE_PX * self.ratio, "mean offset %f" % mean)

    def ink(self, picture, zone, skipped):
        """The text's ink in a zone: where the desktop draws no box or point, the grey level of
        each pixel. The boxes and points under the zone are returned as they are."""
        x0, y0, x1, y1 = zone
        total = sx = sy = 0
        extent = [math.inf, math.inf, -math.inf, -math.inf]
        boxes = []
        for y in range(max(y0, 0), min(y1, picture.height)):
            for x in range(max(x0, 0), min(x1, picture.width)):
                if (x, y) in skipped:
                    continue
                if self.boxes.at(x, y) != BLACK:
                    boxes.append(picture.at(x, y))
                    continue
                level = sum(picture.at(x, y)) / 765
                total += level
                sx += level * x
                sy += level * y
                if level > 0.25:
                    extent = [min(extent[0], x), min(extent[1], y), max(extent[2], x),
                              max(extent[3], y)]
        centre = (sx / total, sy / total) if total else (0, 0)
        return {"total": total, "centre": centre, "extent": extent, "boxes": boxes}


class StartupDrawingAtRatio2(StartupDrawing):
    """A screen with two device pixels to the CSS pixel."""
    ratio = 2

    def test_frame_border_is_crisp_on_the_screen(self):
        """On the screen the frame's white border shows in whole device pixels: every screen pixel
        around it is pure white or pure black, and the white is where the desktop puts it."""
        r = self.ratio
        left, top = device(3694, r) - 8, device(494, r) - 8
        right, bottom = device(6606, r) + 8, device(1656, r) + 8
        clip = {"x": left / r, "y": top / r, "width": (right - left) / r,
                "height": (bottom - top) / r, "scale": 1}
        shot = self.browser.cdp("Page.captureScreenshot", format="png", clip=clip)
        image = Image.open(io.BytesIO(base64.b64decode(shot["data"]))).convert("RGB")
        self.assertEqual(image.size, (right - left, bottom - top))
        greys = [(x, y) for y in range(image.height) for x in range(image.width)
                 if image.getpixel((x, y)) not in ((0, 0, 0), (255, 255, 255))]
        self.assertEqual(greys[:10], [])
        for dy in range(image.height):
            for dx in range(image.width):
                x, y = left + dx, top + dy
                if self.desktop.at(x, y) == self.ticked.at(x, y):
                    self.assertEqual(bytes(image.getpixel((dx, dy))), self.desktop.at(x, y),
                                     (x, y))


class StartupDrawingAtRatio15(StartupDrawingAtRatio2):
    """A screen with one and a half: CSS pixels no longer fall on whole device pixels."""
    ratio = 1.5


class DrawingPersists(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.browser = browser.Browser(browser.SITE)
        cls.browser.open()

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()

    def pixels_without_bar(self):
        width, height, data = self.browser.canvas_pixels()
        bar = (device(3759, 1), device(559, 1), device(4082, 1), device(588, 1))
        rows = []
        for y in range(height):
            row = bytearray(data[3 * width * y:3 * width * (y + 1)])
            if bar[1] <= y <= bar[3]:
                row[3 * bar[0]:3 * (bar[2] + 1)] = b"\0" * (3 * (bar[2] + 1 - bar[0]))
            rows.append(bytes(row))
        return rows

    def test_drawing_survives_resizing_and_hiding(self):
        """Making the page small and large again, or hiding it behind another tab, leaves the
        drawing as it was."""
        before = self.pixels_without_bar()
        driver = self.browser.driver
        size = driver.get_window_size()
        driver.set_window_size(400, 300)
        browser.wait_for(lambda: self.browser.js("return innerWidth") < 500, "a small page")
        driver.set_window_size(size["width"], size["height"])
        page = driver.current_window_handle
        driver.switch_to.new_window("tab")
        driver.close()
        driver.switch_to.window(page)
        self.assertEqual(self.browser.js("return window.__hidden"), 1)
        self.assertEqual(self.pixels_without_bar(), before)


class Redraw(unittest.TestCase):
    """The page drawn again at another scale, as it will be when its pixel ratio or zoom changes:
    exports.redraw(ratio, css_scale). Chromium rasterises a canvas's text a little differently on
    screens of different scale factors, so the pages compared run on screens of one factor, and
    one of them is told another ratio."""

    @classmethod
    def setUpClass(cls):
        cls.redrawn = browser.Browser(browser.SITE)
        try:
            cls.opened = browser.Browser(browser.SITE)
        except Exception:
            cls.redrawn.quit()
            raise
        cls.opened.cdp("Page.addScriptToEvaluateOnNewDocument", source="""
            Object.defineProperty(window, 'devicePixelRatio', { get: () => 2 });""")

    @classmethod
    def tearDownClass(cls):
        cls.redrawn.quit()
        cls.opened.quit()

    def play(self, page):
        """Opens the page and plays a put-down, a take-off and a refusal, whose message has two
        lines; then stops Timer1, so that the cursor bar stays as it is."""
        page.open()
        for n in (3, 10):
            page.type(str(n))
            page.key("Enter")
        page.press(9000, 9000, button="right")
        page.type("1")
        page.key("Enter")
        page.wait_messages(5)
        page.js("for (const id of window.__intervals) clearInterval(id)")

    def test_a_redraw_at_another_ratio_is_a_page_opened_at_it(self):
        """Drawn again at ratio 2, a page opened at ratio 1 shows what a page opened at ratio 2
        shows after the same moves, pixel for pixel but for the cursor bar, which blinks."""
        self.play(self.redrawn)
        self.play(self.opened)
        before = Picture(*self.opened.canvas_pixels())
        self.opened.js("window.__tick()")
        after = Picture(*self.opened.canvas_pixels())
        bar = {i for i in range(0, len(before.data), 3)
               if before.data[i:i + 3] != after.data[i:i + 3]}
        self.assertTrue(bar)
        self.assertEqual(self.redrawn.js("return window.__exports.redraw(2, 1)"), 0)
        page = Picture(*self.redrawn.canvas_pixels())
        self.assertEqual((page.width, page.height), (before.width, before.height))
        self.assertEqual((page.width, page.height), (device(15000, 2) + 1, device(7900, 2) + 1))
        wrong = [divmod(i // 3, page.width)[::-1] for i in range(0, len(page.data), 3)
                 if i not in bar and page.data[i:i + 3] != before.data[i:i + 3]]
        self.assertEqual(wrong[:10], [], "%d pixels differ" % len(wrong))
        self.assertEqual(self.redrawn.errors(), [])

    def test_presses_follow_the_drawing_to_another_css_scale(self):
        """Drawn again at half the CSS scale, the canvas is half as large, and a press on a
        pattern where it now shows puts that pattern down."""
        page = self.redrawn
        page.open()
        page.js("window.__exports.redraw(1, 0.5)")
        size = page.js("""const c = document.getElementById('surface'),
                                r = c.getBoundingClientRect();
                          return [c.width, c.height, r.width, r.height];""")
        self.assertEqual(size, [device(7500, 1) + 1, device(3950, 1) + 1] * 2)
        x, y = 2000 + 2100 * 2 + 175, 4400 - 175  # pattern 7's anchor cell
        page.press(x / 2, y / 2)
        self.assertEqual(page.wait_messages(2)[1], " 7番号が押されました")
        self.assertEqual(page.errors(), [])


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit("usage: %s SITE_DIR DESKTOP_DRAWING [unittest options]" % sys.argv[0])
    DESKTOP_DRAWING = sys.argv.pop(2)
    browser.skip_unless(os.access(DESKTOP_DRAWING, os.X_OK),
                        "desktop_drawing at %s: make build builds it" % DESKTOP_DRAWING)
    browser.main()
