// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// What the page gives the game: its canvas, its text box, dialogs, sound, timer and live region.
#pragma once

// Implemented by the page's script (module "page"). Texts cross as UTF-8 bytes in the module's
// memory, a pointer and a length in bytes; colours as 0xRRGGBB.
#define RADAMIO_PAGE_IMPORT(name) __attribute__((import_module("page"), import_name(name)))

extern "C" {

// Gives the canvas its size in device pixels, once, before anything is drawn, and the device
// pixel ratio it is drawn at.
RADAMIO_PAGE_IMPORT("canvas") void page_canvas(int width, int height, double ratio);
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
RADAMIO_PAGE_IMPORT("timerInterval") void page_timer_interval(int milliseconds);
// Switches the timer on (1) or off (0); switching on a running timer leaves its period alone.
RADAMIO_PAGE_IMPORT("timerEnabled") void page_timer_enabled(int on);
// Writes as much of Text1's text as fits into `capacity` bytes at `buffer`; returns its whole
// length in bytes.
RADAMIO_PAGE_IMPORT("text1") int page_text1(char* buffer, int capacity);
RADAMIO_PAGE_IMPORT("setText1") void page_set_text1(const char* text, int length);
// Opens a modal dialog with the title, the text's lines (separated by carriage returns) and an
// OK button. It returns at once: a page cannot wait for the player inside a handler.
RADAMIO_PAGE_IMPORT("messageBox")
void page_message_box(const char* title, int titleLength, const char* text, int length);
// Reads out a message of the message area: its first and its second line.
RADAMIO_PAGE_IMPORT("announce")
void page_announce(const char* line1, int length1, const char* line2, int length2);

}  // extern "C"

#undef RADAMIO_PAGE_IMPORT
