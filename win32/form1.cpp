// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The window: its properties, controls and message wiring.
#include "win32/form1.h"

#include <windowsx.h>

#include <utility>

#include "feedback/message.h"
#include "game/layout.h"
#include "game/texts.h"
#include "input/codes.h"
#include "win32/key_codes.h"
#include "win32/wide_text.h"
#include "win32/window_font.h"

namespace win32 {

namespace {

constexpr const wchar_t* kFormClass = L"Radamio.Form1";
constexpr int kIcon = 1;  // the resource script's icon

constexpr UINT_PTR kTimer1 = 1;
// Posted once the window has first been painted: what it needs but not to show comes then.
constexpr UINT kAfterFirstPaint = WM_APP + 1;

constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

bool screenReaderRunning() {
  BOOL running = FALSE;
  return SystemParametersInfoW(SPI_GETSCREENREADER, 0, &running, 0) && running;
}

Form1* formOf(HWND window) {
  return reinterpret_cast<Form1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void registerClass(HINSTANCE instance) {
  static const bool registered = [instance] {
    WNDCLASSEXW c{};
    c.cbSize = sizeof(c);
    c.lpfnWndProc = DefWindowProcW;  // until the window's Form1 is made
    c.hInstance = instance;
    c.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    c.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    c.lpszClassName = kFormClass;
    return RegisterClassExW(&c) != 0;
  }();
  (void)registered;
}

int toPixels(double twips, unsigned dpi) { return gfx::PixelGrid(dpi, 1).toWholeLogical(twips); }

// The window's frame for a drawing area of the creation size at `dpi`, centred on the work area
// of the monitor `point` lies on.
RECT creationFrame(unsigned dpi, POINT point) {
  const int width = toPixels(game::kCreationWidth, dpi),
            height = toPixels(game::kCreationHeight, dpi);
  RECT frame{0, 0, width, height};
  AdjustWindowRectExForDpi(&frame, kFormStyle, FALSE, 0, dpi);
  MONITORINFO screen{};
  screen.cbSize = sizeof(screen);
  GetMonitorInfoW(MonitorFromPoint(point, MONITOR_DEFAULTTOPRIMARY), &screen);
  const RECT& work = screen.rcWork;
  OffsetRect(&frame, (work.left + work.right - width) / 2, (work.top + work.bottom - height) / 2);
  return frame;
}

// Made where it belongs at once, sized for the system's DPI: the primary monitor's, where it
// appears. Should that monitor run at another DPI by now, it is made again at the right size.
HWND createForm(HINSTANCE instance) {
  registerClass(instance);
  const unsigned systemDpi = GetDpiForSystem();
  const RECT frame = creationFrame(systemDpi, POINT{0, 0});
  HWND window = CreateWindowExW(0, kFormClass, widen(game::kTitle).c_str(), kFormStyle, frame.left,
                                frame.top, frame.right - frame.left, frame.bottom - frame.top,
                                nullptr, nullptr, instance, nullptr);
  const unsigned dpi = window ? GetDpiForWindow(window) : systemDpi;
  if (dpi != systemDpi) {
    const RECT again = creationFrame(dpi, POINT{frame.left, frame.top});
    SetWindowPos(window, nullptr, again.left, again.top, again.right - again.left,
                 again.bottom - again.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  return window;
}

HWND createChild(HWND parent, const wchar_t* windowClass, const wchar_t* text, DWORD style,
                 const RECT& place = {}) {
  return CreateWindowExW(0, windowClass, text, WS_CHILD | style, place.left, place.top,
                         place.right - place.left, place.bottom - place.top, parent, nullptr,
                         reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)),
                         nullptr);
}

// The window's dots per inch; a window that could not be made counts as on a 96 dpi screen.
unsigned dpiOf(HWND window) {
  const unsigned dpi = window ? GetDpiForWindow(window) : 0;
  return dpi ? dpi : 96;
}

RECT text1Place(unsigned dpi) {
  const int left = toPixels(game::kText1Left, dpi), top = toPixels(game::kText1Top, dpi);
  return {left, top, left + toPixels(game::kText1Width, dpi),
          top + toPixels(game::kText1Height, dpi)};
}

HWND createText1(HWND parent, HFONT font) {
  HWND text1 = createChild(parent, L"EDIT", L"", WS_VISIBLE | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL,
                           text1Place(dpiOf(parent)));
  SendMessageW(text1, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return text1;
}

WNDPROC subclass(HWND window, WNDPROC proc) {
  return reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc)));
}

RECT toRect(const gfx::PixelBox& b) { return {b.left, b.top, b.right + 1, b.bottom + 1}; }

}  // namespace

Form1::Form1(HINSTANCE instance)
    : hwnd_(createForm(instance)),
      surface_(game::kDrawnRight, game::kDrawnBottom, gfx::PixelGrid(dpiOf(hwnd_), 1), text_),
      session_(surface_, *this),
      text1Font_(createWindowFont(game::kText1FontSize, dpi())),
      Text1(createText1(hwnd_, text1Font_)),
      text1Default_(subclass(Text1, text1Proc)),
      endProgram_([this] { DestroyWindow(hwnd_); }) {
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(Text1, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(formProc));
  surface_.setFlushHandler([this](const gfx::PixelBox& drawn) {
    const RECT r = toRect(drawn);
    RedrawWindow(hwnd_, &r, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  });
}

Form1::~Form1() {
  if (IsWindow(hwnd_)) {
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
  }
  DeleteObject(text1Font_);
}

void Form1::connectAccessibility() {
  if (accessibilityAsked_) return;
  accessibilityAsked_ = true;  // making the labels may be asked for them again
  const RECT area = messageArea();
  label_ = createChild(hwnd_, L"STATIC", L"", WS_VISIBLE | SS_LEFT | SS_NOPREFIX, area);
  SetWindowLongPtrW(label_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  labelDefault_ = subclass(label_, labelProc);
  // Windows' screen readers name a text box after the static text just before it, shown or
  // not: Text1 gets a hidden one that says 番号, put just before it.
  HWND name = createChild(hwnd_, L"STATIC", widen(game::kText1Name).c_str(), SS_LEFT | SS_NOPREFIX);
  HWND before = GetWindow(Text1, GW_HWNDPREV);
  SetWindowPos(name, before ? before : HWND_TOP, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  accessibility_.connect(Text1, label_);
  if (const std::string shown = session_.message(); !shown.empty())
    accessibility_.announce(widen(shown));
}

RECT Form1::messageArea() const {
  const gfx::PixelBox area =
      surface_.grid().deviceBox(feedback::kMessageLeft, feedback::kMessageTop,
                                feedback::kMessageRight, feedback::kMessageBottom);
  return toRect(area);
}

void Form1::layOut() {
  HFONT font = createWindowFont(game::kText1FontSize, dpi());
  SendMessageW(Text1, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  DeleteObject(text1Font_);
  text1Font_ = font;
  const RECT text1 = text1Place(dpi());
  SetWindowPos(Text1, nullptr, text1.left, text1.top, text1.right - text1.left,
               text1.bottom - text1.top, SWP_NOZORDER | SWP_NOACTIVATE);
  if (label_) {
    const RECT area = messageArea();
    SetWindowPos(label_, nullptr, area.left, area.top, area.right - area.left,
                 area.bottom - area.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void Form1::Form_Load() {
  const input::Response loaded = session_.Form_Load();
  if (showPending_) ShowWindow(hwnd_, SW_SHOW);
  showPending_ = false;
  respond(loaded);
}

// Shown and maximised in one step, the window appears once, at its full size.
void Form1::show() {
  if (!IsWindowVisible(hwnd_)) showPending_ = true;
}

void Form1::maximise() {
  ShowWindow(hwnd_, SW_SHOWMAXIMIZED);
  showPending_ = false;
}

void Form1::beep() { MessageBeep(MB_OK); }

// The blink keeps time: Windows may not put the ticks off to gather them with others'. Setting
// the timer again starts its period anew.
void Form1::startTimer(int milliseconds) {
  SetCoalescableTimer(hwnd_, kTimer1, static_cast<UINT>(milliseconds), nullptr,
                      TIMERV_NO_COALESCING);
}

void Form1::stopTimer() { KillTimer(hwnd_, kTimer1); }

std::string Form1::text1() const {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(Text1)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(Text1, text.data(), static_cast<int>(text.size()))));
  return narrow(text);
}

void Form1::setText1(std::string_view text) { SetWindowTextW(Text1, widen(text).c_str()); }

// A message box breaks its lines at carriage returns as it does at line feeds.
void Form1::messageBox(std::string_view title, std::string_view text) {
  MessageBoxW(hwnd_, widen(text).c_str(), widen(title).c_str(), MB_OK | MB_APPLMODAL);
}

LRESULT CALLBACK Form1::formProc(HWND window, UINT message, WPARAM w, LPARAM l) {
  Form1* form = formOf(window);
  return form ? form->onForm(message, w, l) : DefWindowProcW(window, message, w, l);
}

LRESULT CALLBACK Form1::text1Proc(HWND window, UINT message, WPARAM w, LPARAM l) {
  return formOf(window)->onText1(message, w, l);
}

LRESULT CALLBACK Form1::labelProc(HWND window, UINT message, WPARAM w, LPARAM l) {
  return formOf(window)->onLabel(message, w, l);
}

LRESULT Form1::onForm(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_PAINT:
      paint(hwnd_);
      if (!painted_) {
        painted_ = true;
        PostMessageW(hwnd_, kAfterFirstPaint, 0, 0);
      }
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the paint covers everything
    case kAfterFirstPaint:
      afterFirstPaint();
      return 0;
    case WM_GETOBJECT:
      connectAccessibility();
      break;
    case WM_TIMER:
      if (w != kTimer1) break;
      respond(session_.Timer1_Timer());
      return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
      mouseDown(message, w, l);
      return message == WM_XBUTTONDOWN ? TRUE : 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      // Only while the window itself has the focus, which it hands on to Text1 at once.
      if (respond(session_.Form_KeyDown(keyCode(w), shiftState()))) return 0;
      break;
    case WM_SETFOCUS:
      SetFocus(Text1);
      return 0;
    case WM_CTLCOLOREDIT: {
      const auto dc = reinterpret_cast<HDC>(w);
      SetTextColor(dc, RGB(255, 255, 255));
      SetBkColor(dc, RGB(0, 0, 0));
      return reinterpret_cast<LRESULT>(GetStockObject(BLACK_BRUSH));
    }
    case WM_DPICHANGED:
      changeDpi(HIWORD(w), *reinterpret_cast<const RECT*>(l));
      return 0;
    // Closing the window, whichever way, ends the program at once, as F4 does.
    case WM_CLOSE:
      endProgram_();
      return 0;
    case WM_ENDSESSION:
      if (w) endProgram_();
      return 0;
    // The window gone, the program ends with status 0; nothing would be left to end it.
    case WM_DESTROY:
      stopTimer();
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd_, message, w, l);
}

// Key preview: the key-down reaches the game before the text box, and a typed character reaches
// it before the text box applies it.
LRESULT Form1::onText1(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (respond(session_.Form_KeyDown(keyCode(w), shiftState()))) return 0;
      break;
    case WM_GETOBJECT:
      connectAccessibility();
      break;
    case WM_CHAR:
      if (endsSurrogatePair(w)) break;
      if (respond(session_.text1_KeyPress(static_cast<int>(w)))) return 0;
      // A one-line box adds nothing for Enter; left to it, the control would beep.
      if (w == input::kEnter) return 0;
      break;
    default:
      break;
  }
  return CallWindowProcW(text1Default_, Text1, message, w, l);
}

// The label shows the surface beneath it like the window around it, and lets presses through.
LRESULT Form1::onLabel(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_PAINT:
      paint(label_);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_NCHITTEST:
      return HTTRANSPARENT;
    case WM_SETTEXT:
      // The static would paint its text at once, in its own colours: only the name is wanted.
      return DefWindowProcW(label_, message, w, l);
    case WM_GETOBJECT:
      connectAccessibility();
      return CallWindowProcW(labelDefault_, label_, message, w, l);
    default:
      return CallWindowProcW(labelDefault_, label_, message, w, l);
  }
}

// The icon costs the start-up some milliseconds in wine, and nothing waits for it.
void Form1::afterFirstPaint() {
  const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(hwnd_, GWLP_HINSTANCE));
  for (const auto& [kind, metric] : {std::pair{ICON_BIG, SM_CXICON}, {ICON_SMALL, SM_CXSMICON}}) {
    const int size = GetSystemMetricsForDpi(metric, dpi());
    if (HANDLE icon =
            LoadImageW(instance, MAKEINTRESOURCEW(kIcon), IMAGE_ICON, size, size, LR_SHARED))
      SendMessageW(hwnd_, WM_SETICON, kind, reinterpret_cast<LPARAM>(icon));
  }
  if (screenReaderRunning()) connectAccessibility();
}

void Form1::paint(HWND window) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  POINT origin{0, 0};
  MapWindowPoints(window, hwnd_, &origin, 1);
  SetViewportOrgEx(dc, -origin.x, -origin.y, nullptr);
  RECT area = ps.rcPaint;
  OffsetRect(&area, origin.x, origin.y);
  showPixels(dc, area, surface_.pixels());
  EndPaint(window, &ps);
}

void Form1::mouseDown(UINT message, WPARAM w, LPARAM l) {
  const auto x = static_cast<float>(surface_.grid().toTwips(GET_X_LPARAM(l)));
  const auto y = static_cast<float>(surface_.grid().toTwips(GET_Y_LPARAM(l)));
  respond(session_.Form_MouseDown(mouseButton(message), shiftState(GET_KEYSTATE_WPARAM(w)), x, y));
}

// The surface's own record of the pixels drawn is the one to invalidate: a text's glyphs may reach
// past the cell the response covers.
bool Form1::respond(const input::Response& response) {
  invalidateDrawn();
  if (response.announcement && accessibility_.connected())
    accessibility_.announce(widen(*response.announcement));
  if (response.ended) endProgram_();
  return response.ended;
}

void Form1::invalidateDrawn() {
  const gfx::PixelBox drawn = surface_.takeDirty();
  if (drawn.empty()) return;
  const RECT r = toRect(drawn);
  RedrawWindow(hwnd_, &r, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void Form1::changeDpi(unsigned dpi, const RECT& suggested) {
  SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  if (dpi != this->dpi()) {
    surface_.setGrid(gfx::PixelGrid(dpi, 1));
    session_.redraw();
    surface_.takeDirty();
  }
  layOut();
  RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

}  // namespace win32
