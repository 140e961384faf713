// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Asking the X server where a window is, through a connection of its own. Xlib's names clash with
// Qt's, so they stay in this file.
#include "e2e/framed_area.h"

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace support {

namespace {

// A window that Qt has just made anew may be gone by the time it is asked about.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

Display* display() {
  static Display* const d = [] {
    Display* opened = XOpenDisplay(nullptr);
    if (!opened) {
      std::fputs("cannot open the display\n", stderr);
      std::abort();
    }
    XSetErrorHandler(ignoreErrors);
    return opened;
  }();
  return d;
}

}  // namespace

std::optional<Area> framedArea(unsigned long id) {
  Display* d = display();
  const auto window = static_cast<Window>(id);
  XSync(d, False);
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(d, window, &attributes)) return std::nullopt;
  if (attributes.map_state != IsViewable) return std::nullopt;
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(d, window, &root, &parent, &children, &count)) return std::nullopt;
  if (children) XFree(children);
  if (parent == root) return std::nullopt;
  int x = 0, y = 0;
  Window child = 0;
  if (!XTranslateCoordinates(d, window, root, 0, 0, &x, &y, &child)) return std::nullopt;
  return Area{x, y, attributes.width, attributes.height};
}

}  // namespace support
