// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The floor the Windows edition is measured against: a bare Win32 program doing the same kind
// of work with nothing of the game. One maximised black window; a DIB section as large as the
// game's drawing, with 70 boxes and 20 lines of Japanese text in it; an EDIT control; a 500 ms
// timer that repaints a small bar. Closing the window ends it. Run by hand: bench/win32/measure.sh.
#include <windows.h>

#include <cstdint>

namespace {

constexpr int kWidth = 1001, kHeight = 527;  // the game's drawing at 96 dpi
HDC image = nullptr;
std::uint32_t* pixels = nullptr;
bool lit = false;

void box(int left, int top, int right, int bottom, std::uint32_t colour) {
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) pixels[y * kWidth + x] = colour;
}

void draw() {
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), kWidth, -kHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  image = CreateCompatibleDC(nullptr);
  void* bits = nullptr;
  SelectObject(image, CreateDIBSection(image, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  pixels = static_cast<std::uint32_t*>(bits);
  for (int i = 0; i < 70; ++i) {
    const int x = 130 + (i % 10) * 50, y = 130 + (i / 10) * 50;
    box(x, y, x + 23, y + 23, i % 3 == 0 ? 0x000080 : i % 3 == 1 ? 0x008000 : 0x008080);
  }
  HFONT font =
      CreateFontW(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, L"IPAPGothic");
  SelectObject(image, font);
  SetBkMode(image, TRANSPARENT);
  SetTextColor(image, RGB(255, 255, 255));
  const wchar_t* lines[] = {L"置き方の番号は", L"番号が押されました", L"別の番号を選んでください",
                            L"板を取り除いて"};
  for (int i = 0; i < 20; ++i) {
    const wchar_t* line = lines[i % 4];
    TextOutW(image, 600, 20 + i * 24, line, lstrlenW(line));
  }
  GdiFlush();
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(window, &ps);
      BitBlt(dc, 0, 0, kWidth, kHeight, image, 0, 0, SRCCOPY);
      EndPaint(window, &ps);
      return 0;
    }
    case WM_TIMER: {
      lit = !lit;
      box(250, 37, 271, 39, lit ? 0xffffff : 0);
      const RECT bar{250, 37, 272, 40};
      InvalidateRect(window, &bar, FALSE);
      return 0;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, w, l);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  WNDCLASSW c{};
  c.lpfnWndProc = windowProc;
  c.hInstance = instance;
  c.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  c.lpszClassName = L"Bare";
  RegisterClassW(&c);
  HWND window = CreateWindowExW(0, L"Bare", L"bare", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                CW_USEDEFAULT, 680, 572, nullptr, nullptr, instance, nullptr);
  HWND edit = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 1400, 496, 57, 30, window,
                              nullptr, instance, nullptr);
  draw();
  ShowWindow(window, SW_SHOWMAXIMIZED);
  SetFocus(edit);
  SetTimer(window, 1, 500, nullptr);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
