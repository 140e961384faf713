// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Screen readers: Text1's name, and each message of the game read out as it is written.
#pragma once

#include <windows.h>

#include <string>

struct IAccPropServices;
struct IUnknown;

namespace win32 {

// What Windows' screen readers read, told through Windows' own accessibility libraries: COM's
// annotation service names Text1 and makes the message area a live region, and UI Automation
// announces each message. connect() loads them, once assistive technology is there to listen: a
// screen reader running when the window is first painted, or a client asking any of the
// window's parts for its accessible object. Nobody else pays for them, in start-up time or in
// memory. Whatever a system lacks (wine has no notifications, older Windows neither) is left out
// and the rest works on.
class Accessibility {
 public:
  Accessibility() = default;
  ~Accessibility();
  Accessibility(const Accessibility&) = delete;
  Accessibility& operator=(const Accessibility&) = delete;

  // Names `text1` 番号 and makes `messageLabel`, the static over the message area that holds the
  // message shown, an assertive live region, through annotations; and looks up UI Automation's
  // notifications. The first call does it; later calls do nothing.
  void connect(HWND text1, HWND messageLabel);
  bool connected() const { return connected_; }
  // Whether messages go out as UI Automation notifications; else as live-region changes.
  bool notifies() const { return notify_ != nullptr; }

  // Once connected: puts `message` in the label and has it read out, as a notification where
  // Windows has them, else as a change of the live region.
  void announce(const std::wstring& message);

 private:
  using HostProvider = HRESULT(WINAPI*)(HWND, IUnknown**);
  using Notify = HRESULT(WINAPI*)(IUnknown*, int, int, wchar_t*, wchar_t*);
  using AllocString = wchar_t*(WINAPI*)(const wchar_t*);
  using FreeString = void(WINAPI*)(wchar_t*);

  void annotate();
  void findNotifications();
  void notify(const std::wstring& message);

  HWND text1_ = nullptr;
  HWND label_ = nullptr;
  bool connected_ = false;
  bool comStarted_ = false;
  HMODULE ole32_ = nullptr;
  HMODULE oleaut32_ = nullptr;
  HMODULE uia_ = nullptr;
  IAccPropServices* annotations_ = nullptr;
  HostProvider hostProvider_ = nullptr;
  Notify notify_ = nullptr;
  AllocString allocString_ = nullptr;
  FreeString freeString_ = nullptr;
};

}  // namespace win32
