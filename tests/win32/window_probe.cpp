// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Reads what Windows knows of the running game's windows, from another process, as a screen
// reader would: the window's title and state, which control has the focus, the names
// and texts of the controls, and the message box when one is open; and closes the window as
// another program or the system menu does.
//
// Usage: window_probe state | box | no-box | close | system-close
//   state         prints title=, maximised=, focus=, text1=, text1_label=, message= lines
//   box           waits up to 10 s for the message box titled ラダミオ; prints title=, text=,
//   owner= no-box        waits up to 10 s for the message box to go close         posts WM_CLOSE to
//   the window, as another program asking it to close does system-close  posts the system menu's
//   Close, WM_SYSCOMMAND SC_CLOSE
// Texts are printed in UTF-8 with a carriage return written as \r and a line feed as \n.
// Exits 1 when the window or the box is not found in time.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

constexpr const wchar_t* kFormClass = L"Radamio.Form1";
constexpr const wchar_t* kTitle = L"ラダミオ";

std::string utf8(const std::wstring& text) {
  std::string out;
  for (wchar_t c : text) {
    if (c == L'\r') {
      out += "\\r";
    } else if (c == L'\n') {
      out += "\\n";
    } else {
      char bytes[8];
      const int n = WideCharToMultiByte(CP_UTF8, 0, &c, 1, bytes, sizeof bytes, nullptr, nullptr);
      out.append(bytes, std::size_t(n > 0 ? n : 0));
    }
  }
  return out;
}

std::wstring textOf(HWND window) {
  wchar_t buffer[1024] = {};
  GetWindowTextW(window, buffer, 1024);
  return buffer;
}

// What a text box holds: asked of the box itself, as GetWindowTextW only reads another
// process's window's caption.
std::wstring typedText(HWND box) {
  wchar_t buffer[1024] = {};
  SendMessageW(box, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(buffer));
  return buffer;
}

bool classIs(HWND window, const wchar_t* name) {
  wchar_t buffer[64] = {};
  GetClassNameW(window, buffer, 64);
  return _wcsicmp(buffer, name) == 0;
}

void print(const char* key, const std::wstring& value) {
  std::printf("%s=%s\n", key, utf8(value).c_str());
}

HWND childOfClass(HWND parent, const wchar_t* name, bool visible) {
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (classIs(child, name) && (IsWindowVisible(child) != 0) == visible) return child;
  }
  return nullptr;
}

int state() {
  HWND form = FindWindowW(kFormClass, nullptr);
  if (!form) {
    std::fputs("no window of the game\n", stderr);
    return 1;
  }
  // As a screen reader would: ask for the window's accessible object, which brings its parts
  // for screen readers if they are not there yet.
  SendMessageW(form, WM_GETOBJECT, 0, OBJID_CLIENT);
  print("title", textOf(form));
  std::printf("maximised=%d\n", IsZoomed(form) ? 1 : 0);
  HWND text1 = childOfClass(form, L"Edit", true);
  GUITHREADINFO thread{};
  thread.cbSize = sizeof(thread);
  GetGUIThreadInfo(GetWindowThreadProcessId(form, nullptr), &thread);
  std::printf("focus=%s\n", thread.hwndFocus && thread.hwndFocus == text1 ? "Text1" : "elsewhere");
  HWND label = text1 ? GetWindow(text1, GW_HWNDPREV) : nullptr;
  print("text1", text1 ? typedText(text1) : L"");
  print("text1_label", label && classIs(label, L"Static") ? textOf(label) : L"");
  HWND message = childOfClass(form, L"Static", true);
  print("message", message ? textOf(message) : L"");
  return 0;
}

HWND findBox() {
  for (HWND w = FindWindowW(L"#32770", kTitle); w;
       w = FindWindowExW(nullptr, w, L"#32770", kTitle)) {
    if (IsWindowVisible(w)) return w;
  }
  return nullptr;
}

int box() {
  for (int i = 0; i < 100; ++i, Sleep(100)) {
    HWND found = findBox();
    if (!found) continue;
    print("title", textOf(found));
    // A message box's text is its static control 0xFFFF.
    print("text", textOf(GetDlgItem(found, 0xFFFF)));
    HWND owner = GetWindow(found, GW_OWNER);
    std::printf("owner=%s\n", !owner ? "none" : IsWindowEnabled(owner) ? "enabled" : "disabled");
    return 0;
  }
  std::fputs("no message box titled ラダミオ appeared\n", stderr);
  return 1;
}

int noBox() {
  for (int i = 0; i < 100; ++i, Sleep(100)) {
    if (!findBox()) return 0;
  }
  std::fputs("the message box is still open\n", stderr);
  return 1;
}

int post(UINT message, WPARAM w) {
  HWND form = FindWindowW(kFormClass, nullptr);
  if (!form || !PostMessageW(form, message, w, 0)) {
    std::fputs("no window of the game to post to\n", stderr);
    return 1;
  }
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  const std::wstring command = argc > 1 ? argv[1] : L"";
  if (command == L"state") return state();
  if (command == L"box") return box();
  if (command == L"no-box") return noBox();
  if (command == L"close") return post(WM_CLOSE, 0);
  if (command == L"system-close") return post(WM_SYSCOMMAND, SC_CLOSE);
  std::fputs("usage: window_probe state | box | no-box | close | system-close\n", stderr);
  return 2;
}
