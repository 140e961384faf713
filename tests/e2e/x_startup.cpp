// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Listens for startup notification messages the way a launcher does, on the root window.
#include <X11/Xlib.h>
#include <sys/select.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

// Each message comes in pieces of 20 bytes, the first typed _NET_STARTUP_INFO_BEGIN and the rest
// _NET_STARTUP_INFO, all from one sender window; a NUL ends it.
class Messages {
 public:
  explicit Messages(Display* display)
      : begin_(XInternAtom(display, "_NET_STARTUP_INFO_BEGIN", False)),
        more_(XInternAtom(display, "_NET_STARTUP_INFO", False)) {}

  // Takes one client message; gives the message it completes, or nothing.
  bool take(const XClientMessageEvent& event, std::string& whole) {
    if (event.format != 8 || (event.message_type != begin_ && event.message_type != more_)) {
      return false;
    }
    std::string& text = pending_[event.window];
    if (event.message_type == begin_) text.clear();
    for (char c : event.data.b) {
      if (c == '\0') {
        whole = text;
        pending_.erase(event.window);
        return true;
      }
      text += c;
    }
    return false;
  }

 private:
  Atom begin_, more_;
  std::map<Window, std::string> pending_;
};

// Waits up to the deadline for the display to have an event.
bool eventBefore(Display* display, std::chrono::steady_clock::time_point deadline) {
  while (XPending(display) == 0) {
    const auto left = deadline - std::chrono::steady_clock::now();
    if (left <= std::chrono::steady_clock::duration::zero()) return false;
    const auto micro = std::chrono::duration_cast<std::chrono::microseconds>(left).count();
    timeval timeout{static_cast<time_t>(micro / 1000000),
                    static_cast<suseconds_t>(micro % 1000000)};
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(ConnectionNumber(display), &readable);
    select(ConnectionNumber(display) + 1, &readable, nullptr, nullptr, &timeout);
  }
  return true;
}

}  // namespace

// Prints "listening" once it listens, then each whole message on a line of its own; ends with
// status 0 after the first "remove:" message, or with 1 after SECONDS without one.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: x_startup SECONDS\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "x_startup: cannot open the display\n");
    return 2;
  }
  // Senders send to the root window with PropertyChangeMask, so that is what to select.
  XSelectInput(display, DefaultRootWindow(display), PropertyChangeMask);
  XSync(display, False);
  std::printf("listening\n");
  std::fflush(stdout);

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[1]));
  Messages messages(display);
  while (eventBefore(display, deadline)) {
    XEvent event;
    XNextEvent(display, &event);
    std::string whole;
    if (event.type != ClientMessage || !messages.take(event.xclient, whole)) continue;
    std::printf("%s\n", whole.c_str());
    std::fflush(stdout);
    if (whole.rfind("remove:", 0) == 0) return 0;
  }
  std::fprintf(stderr, "x_startup: no remove message came\n");
  return 1;
}
