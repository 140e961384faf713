// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// What the page gives the game: its canvas, its text box, dialogs, sound, timer and live region.
#pragma once

// Implemented by the page's script (module "page"). Texts cross as UTF-8 bytes in the module's
// memory, a pointer and a length in bytes; colours as 0xRRGGBB.
#define RADAMIO_PAGE_IMPORT(name) __attribute__((import_module("page"), import_name(name)))

extern "C" {

// Makes the canvas anew, all black, `width` by `height` device pixels, for `ratio` device pixels
// to a CSS pixel and `pixelsPerPoint` CSS pixels to a point of a font's size; then the font size
// is set again before anything is drawn.
RADAMIO_PAGE_IMPORT("canvas")
void page_canvas(int width, int height, double ratio, double pixelsPerPoint);
// Fills whole device pixels: the box with top-left (x, y), `width` by `height`, inside the canvas.
RADAMIO_PAGE_IMPORT("fill") void page_fill(int x, int y, int width, int height, int rgb);
// Paints the glyphs of a text, the top-left of its first character cell at (x, y) device pixels;
// returns the text's width in device pixels.
RADAMIO_PAGE_IMPORT("text")
double page_text(double x, double y, const char* text, int length, int rgb);
// Sets the size in points of the face for later texts.
RADAMIO_PAGE_IMPORT("font") void page_font(double points);
// The height of one text line of the face at its present size, in CSS pixels.
RADAMIO_PAGE_IMPORT("lineHeight") double page_line_height();

RADAMIO_PAGE_IMPORT("beep") void page_beep();
// Ticks every `milliseconds` from now on, in place of any period the timer ran with.
RADAMIO_PAGE_IMPORT("startTimer") void page_start_timer(int milliseconds);
RADAMIO_PAGE_IMPORT("stopTimer") void page_stop_timer();
// Writes as much of Text1's text as fits into `capacity` bytes at `buffer`; returns its whole
// length in bytes.
RADAMIO_PAGE_IMPORT("text1") int page_text1(char* buffer, int capacity);
RADAMIO_PAGE_IMPORT("setText1") void page_set_text1(const char* text, int length);
// Opens a modal dialog with the title, the text's lines (separated by carriage returns) and an
// OK button. It returns at once: a page cannot wait for the player inside a handler.
RADAMIO_PAGE_IMPORT("messageBox")
void page_message_box(const char* title, int titleLength, const char* text, int length);
// Hands screen readers the message to announce, its lines separated by a line feed.
RADAMIO_PAGE_IMPORT("announce") void page_announce(const char* text, int length);

}  // extern "C"

#undef RADAMIO_PAGE_IMPORT
