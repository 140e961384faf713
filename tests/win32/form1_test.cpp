// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The real window, in this process: its parts at start-up, keys through the real EDIT control,
// presses, ticks, message boxes, a change of DPI, the screen reader's view, and random input.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "input/help.h"
#include "support/case_name.h"
#include "support/invariants.h"
#include "win32/form1.h"
#include "win32/key_codes.h"
#include "win32/wide_text.h"

namespace {

std::wstring textOf(HWND window) {
  wchar_t buffer[512] = {};
  GetWindowTextW(window, buffer, 512);
  return buffer;
}

void pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// While it lives, every message box this thread opens is read and closed with OK, as a player
// would close it.
class BoxCloser {
 public:
  struct Box {
    std::wstring title, text;
    bool ownerEnabled;
  };

  BoxCloser() {
    boxes_ = &boxes;
    timer_ = SetTimer(nullptr, 0, 10, onTimer);
  }
  ~BoxCloser() {
    KillTimer(nullptr, timer_);
    boxes_ = nullptr;
  }

  std::vector<Box> boxes;

 private:
  static void CALLBACK onTimer(HWND, UINT, UINT_PTR, DWORD) {
    EnumThreadWindows(GetCurrentThreadId(), closeBox, 0);
  }
  static BOOL CALLBACK closeBox(HWND window, LPARAM) {
    wchar_t name[32] = {};
    GetClassNameW(window, name, 32);
    if (std::wstring(name) != L"#32770" || !IsWindowVisible(window) || closed_.count(window))
      return TRUE;
    closed_.insert(window);
    HWND owner = GetWindow(window, GW_OWNER);
    boxes_->push_back(
        {textOf(window), textOf(GetDlgItem(window, 0xFFFF)), owner && IsWindowEnabled(owner)});
    PostMessageW(window, WM_COMMAND, IDOK, 0);
    return TRUE;
  }

  static inline std::vector<Box>* boxes_ = nullptr;
  static inline std::set<HWND> closed_;
  UINT_PTR timer_;
};

class Form1Test : public ::testing::Test {
 protected:
  void SetUp() override {
    form.setEndProgram([this] { ++endings; });
    form.Form_Load();
    pump();
  }

  HWND text1() const { return form.text1Window(); }
  const game::GameState& state() { return form.session().state(); }
  std::string box() const { return form.text1(); }

  // A key as Windows delivers it to the focused text box: its key-down, then its character.
  void key(WPARAM virtualKey, wchar_t character = 0) {
    SendMessageW(text1(), WM_KEYDOWN, virtualKey, 1);
    if (character) SendMessageW(text1(), WM_CHAR, character, 1);
  }
  void type(const std::wstring& text) {
    for (wchar_t c : text) {
      const SHORT scan = VkKeyScanW(c);
      key(scan == -1 ? VK_PACKET : WPARAM(scan & 0xff), c);
    }
  }
  void enter() { key(VK_RETURN, L'\r'); }
  void press(UINT message, int x, int y) {
    SendMessageW(form.handle(), message, 0, MAKELPARAM(x, y));
    pump();
  }
  // The pixel of the window at (x, y) twips.
  POINT at(float x, float y) {
    const auto [px, py] = form.surface().devicePixel(x, y);
    return {px, py};
  }
  std::uint32_t pixel(POINT p) { return form.surface().pixel(p.x, p.y); }

  win32::Form1 form{GetModuleHandleW(nullptr)};
  int endings = 0;
};

// The window starts maximised and titled ラダミオ, with Text1 at its place and size, focused,
// black with white text and no border.
TEST_F(Form1Test, StartsAsTheWindowIsDescribed) {
  EXPECT_EQ(textOf(form.handle()), L"ラダミオ");
  EXPECT_TRUE(IsWindowVisible(form.handle()));
  EXPECT_TRUE(IsZoomed(form.handle()));
  EXPECT_EQ(GetFocus(), text1());
  RECT r;
  GetWindowRect(text1(), &r);
  MapWindowPoints(nullptr, form.handle(), reinterpret_cast<POINT*>(&r), 2);
  const double scale = form.dpi() / 1440.0;
  EXPECT_EQ(r.left, std::lround(21000 * scale));
  EXPECT_EQ(r.top, std::lround(7440 * scale));
  EXPECT_EQ(r.right - r.left, std::lround(855 * scale));
  EXPECT_EQ(r.bottom - r.top, std::lround(450 * scale));
  EXPECT_EQ(GetWindowLongW(text1(), GWL_STYLE) & WS_BORDER, 0);
  EXPECT_EQ(GetWindowLongW(text1(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
  HDC dc = GetDC(text1());
  const auto brush = reinterpret_cast<HBRUSH>(
      SendMessageW(form.handle(), WM_CTLCOLOREDIT, WPARAM(dc), LPARAM(text1())));
  EXPECT_EQ(GetTextColor(dc), RGB(255, 255, 255));
  EXPECT_EQ(GetBkColor(dc), RGB(0, 0, 0));
  EXPECT_EQ(brush, GetStockObject(BLACK_BRUSH));
  ReleaseDC(text1(), dc);
}

// Without a screen reader the window has no parts for one; the first request for its accessible
// object brings them: a hidden static just before Text1 naming it 番号, and a static over the
// message area holding the message shown.
TEST_F(Form1Test, ScreenReaderPartsComeWhenAskedFor) {
  BOOL running = FALSE;
  SystemParametersInfoW(SPI_GETSCREENREADER, 0, &running, 0);
  if (running) GTEST_SKIP() << "a screen reader runs: its parts came with the first paint";
  EXPECT_EQ(form.messageLabel(), nullptr);
  SendMessageW(text1(), WM_GETOBJECT, 0, OBJID_CLIENT);
  ASSERT_NE(form.messageLabel(), nullptr);
  HWND label = GetWindow(text1(), GW_HWNDPREV);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(textOf(label), L"番号");
  EXPECT_FALSE(IsWindowVisible(label));
  EXPECT_EQ(textOf(form.messageLabel()), L"置き方の番号は");
  RECT area;
  GetWindowRect(form.messageLabel(), &area);
  MapWindowPoints(nullptr, form.handle(), reinterpret_cast<POINT*>(&area), 2);
  EXPECT_EQ(area.left, at(7000, 500).x);
  EXPECT_EQ(area.bottom - 1, at(15000, 2000).y);
}

// Restored, the window's drawing area is 10200 x 8580 twips and centred on the work area.
TEST_F(Form1Test, RestoresCentredByItsDrawingArea) {
  ShowWindow(form.handle(), SW_RESTORE);
  pump();
  RECT client;
  GetClientRect(form.handle(), &client);
  MapWindowPoints(form.handle(), nullptr, reinterpret_cast<POINT*>(&client), 2);
  const double scale = form.dpi() / 1440.0;
  EXPECT_EQ(client.right - client.left, std::lround(10200 * scale));
  EXPECT_EQ(client.bottom - client.top, std::lround(8580 * scale));
  MONITORINFO screen{};
  screen.cbSize = sizeof(screen);
  GetMonitorInfoW(MonitorFromWindow(form.handle(), MONITOR_DEFAULTTOPRIMARY), &screen);
  EXPECT_LE(std::abs((client.left + client.right) - (screen.rcWork.left + screen.rcWork.right)), 1);
  EXPECT_LE(std::abs((client.top + client.bottom) - (screen.rcWork.top + screen.rcWork.bottom)), 1);
}

// Typed into the real text box: the number goes to the game on Enter and the box is emptied;
// Enter itself never reaches the box.
TEST_F(Form1Test, ATypedNumberAndEnterPutTheBoardDown) {
  type(L"3");
  EXPECT_EQ(box(), "3");
  enter();
  EXPECT_EQ(state().placed, 1);
  EXPECT_EQ(state().hn(0), 3);
  EXPECT_EQ(box(), "");
  enter();
  EXPECT_EQ(state().placed, 0);
  EXPECT_EQ(box(), "");
}

// Numbers typed by an input method in full width arrive as characters and are read as numbers.
TEST_F(Form1Test, FullWidthDigitsPutTheBoardDown) {
  type(L"５");
  EXPECT_EQ(box(), "５");
  enter();
  EXPECT_EQ(state().placed, 1);
  EXPECT_EQ(state().hn(0), 5);
}

// A character beyond the first plane arrives as two halves and lands whole in the box.
TEST_F(Form1Test, CharactersBeyondTheFirstPlaneLandWhole) {
  type(L"7\U0001F600");
  EXPECT_EQ(box(), "7\U0001F600");
}

// A blank alone in the box takes the last board off at the next key, which then lands in the
// emptied box.
TEST_F(Form1Test, TheLoneBlankTakesTheLastBoardOff) {
  type(L"3");
  enter();
  type(L" ");
  EXPECT_EQ(state().placed, 1);
  type(L"5");
  EXPECT_EQ(state().placed, 0);
  EXPECT_EQ(box(), "5");
}

struct Ending {
  const char* rule;
  WPARAM key;
  wchar_t character;
  bool alt;
};

void PrintTo(const Ending& e, std::ostream* os) { *os << e.rule; }

class EndingKeys : public Form1Test, public ::testing::WithParamInterface<Ending> {};

// These keys end the program at once; a letter that ends it never reaches the box.
TEST_P(EndingKeys, EndTheProgram) {
  const Ending& e = GetParam();
  type(L"12");
  SendMessageW(text1(), e.alt ? WM_SYSKEYDOWN : WM_KEYDOWN, e.key, 1);
  if (e.character) SendMessageW(text1(), WM_CHAR, e.character, 1);
  EXPECT_EQ(endings, 1);
  EXPECT_EQ(box(), "12");
  EXPECT_EQ(state().placed, 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, EndingKeys,
                         ::testing::Values(Ending{"F4", VK_F4, 0, false},
                                           Ending{"Alt F4", VK_F4, 0, true},
                                           Ending{"lower case q", 'Q', L'q', false},
                                           Ending{"upper case Q", 'Q', L'Q', false}),
                         support::NameByRule{});

struct Closing {
  const char* rule;
  UINT message;
  WPARAM w;
};

void PrintTo(const Closing& c, std::ostream* os) { *os << c.rule; }

class Closings : public Form1Test, public ::testing::WithParamInterface<Closing> {};

// Closing the window, whichever way, ends the program at once, as F4 does: no question asked.
TEST_P(Closings, EndTheProgram) {
  BoxCloser closer;
  type(L"3");
  SendMessageW(form.handle(), GetParam().message, GetParam().w, 0);
  pump();
  EXPECT_EQ(endings, 1);
  EXPECT_TRUE(closer.boxes.empty());
}

// Left to itself, the window goes as the program ends, and the message loop is told to end
// with status 0.
TEST_P(Closings, EndTheMessageLoopWithStatusZero) {
  pump();
  win32::Form1 alone(GetModuleHandleW(nullptr));
  alone.Form_Load();
  HWND window = alone.handle();
  SendMessageW(window, GetParam().message, GetParam().w, 0);
  EXPECT_FALSE(IsWindow(window));
  MSG quit{};
  ASSERT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(quit.wParam, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Closings,
    ::testing::Values(Closing{"WM_CLOSE, as the close button and Alt F4 send", WM_CLOSE, 0},
                      Closing{"the system menu's Close", WM_SYSCOMMAND, SC_CLOSE},
                      Closing{"Windows' session ending", WM_ENDSESSION, TRUE},
                      Closing{"F4, the game's own end", WM_KEYDOWN, VK_F4}),
    support::NameByRule{});

struct Translation {
  const char* rule;
  WPARAM virtualKey;
  int keyCode;
};

void PrintTo(const Translation& t, std::ostream* os) { *os << t.rule; }

class KeyCodes : public ::testing::TestWithParam<Translation> {};

// A key-down reaches the game as the function key's code for F1..F12 and as 0 for every other
// key, as on every edition.
TEST_P(KeyCodes, AreTheFunctionKeysAndZeroElse) {
  EXPECT_EQ(win32::keyCode(GetParam().virtualKey), GetParam().keyCode);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyCodes,
    ::testing::Values(Translation{"F1", VK_F1, 112}, Translation{"F2", VK_F2, 113},
                      Translation{"F4", VK_F4, 115}, Translation{"F12", VK_F12, 123},
                      Translation{"F13", VK_F13, 0}, Translation{"Enter", VK_RETURN, 0},
                      Translation{"Q", 'Q', 0}, Translation{"digit 3", '3', 0},
                      Translation{"keypad 0", VK_NUMPAD0, 0}, Translation{"blank", VK_SPACE, 0},
                      Translation{"input method", VK_PROCESSKEY, 0}),
    support::NameByRule{});

// F1 and a typed ? show the help in a modal box titled ラダミオ, lines parted by carriage
// returns; the ? then lands in the box.
TEST_F(Form1Test, F1AndQuestionMarkShowTheHelp) {
  BoxCloser closer;
  key(VK_F1);
  type(L"?");
  ASSERT_EQ(closer.boxes.size(), 2u);
  for (const auto& b : closer.boxes) {
    EXPECT_EQ(b.title, L"ラダミオ");
    EXPECT_EQ(win32::narrow(b.text), input::helpText());
    EXPECT_FALSE(b.ownerEnabled);
  }
  EXPECT_EQ(box(), "?");
  EXPECT_EQ(endings, 0);
}

// Presses: a left press on a pattern puts it down, a right press takes it off, a middle press
// does nothing, a left press in the top-left corner shows the help.
TEST_F(Form1Test, PressesSelectByTheBands) {
  BoxCloser closer;
  const POINT pattern3 = at(6375, 2825);
  press(WM_LBUTTONDOWN, pattern3.x, pattern3.y);
  EXPECT_EQ(state().placed, 1);
  EXPECT_EQ(state().hn(0), 3);
  press(WM_MBUTTONDOWN, pattern3.x, pattern3.y);
  EXPECT_EQ(state().placed, 1);
  press(WM_RBUTTONDOWN, 10, 10);
  EXPECT_EQ(state().placed, 0);
  EXPECT_TRUE(closer.boxes.empty());
  const POINT corner = at(100, 100);
  press(WM_LBUTTONDOWN, corner.x, corner.y);
  EXPECT_EQ(closer.boxes.size(), 1u);
}

// The message area's label covers the area but lets presses through to the window.
TEST_F(Form1Test, TheMessageLabelLetsPressesThrough) {
  form.connectAccessibility();
  RECT area;
  GetWindowRect(form.messageLabel(), &area);
  const POINT middle{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
  EXPECT_EQ(WindowFromPoint(middle), form.handle());
}

// Each tick flips the bar between white and black on the surface.
TEST_F(Form1Test, TicksBlinkTheCursorBar) {
  const POINT bar = at(3900, 570);
  SendMessageW(form.handle(), WM_TIMER, 1, 0);
  EXPECT_EQ(pixel(bar), gfx::kWhitePixel);
  SendMessageW(form.handle(), WM_TIMER, 1, 0);
  EXPECT_EQ(pixel(bar), gfx::kBlackPixel);
}

// On a monitor of another DPI the window is drawn anew at that DPI, Text1 placed and sized for
// it, and presses are read in its pixels.
TEST_F(Form1Test, AnotherDpiRedrawsAndReplacesEverything) {
  type(L"3");
  enter();
  RECT suggested;
  GetWindowRect(form.handle(), &suggested);
  SendMessageW(form.handle(), WM_DPICHANGED, MAKEWPARAM(144, 144),
               reinterpret_cast<LPARAM>(&suggested));
  pump();
  EXPECT_EQ(form.dpi(), 144u);
  const POINT cell = at(3925, 725);  // frame cell (1, 1), covered by pattern 3
  EXPECT_EQ(cell.x, 393);
  EXPECT_EQ(pixel(cell), 0xff000080u);
  RECT r;
  GetWindowRect(text1(), &r);
  MapWindowPoints(nullptr, form.handle(), reinterpret_cast<POINT*>(&r), 2);
  EXPECT_EQ(r.left, 2100);
  EXPECT_EQ(r.right - r.left, 86);
  press(WM_RBUTTONDOWN, 10, 10);
  const POINT pattern7 = at(6375, 4225);
  press(WM_LBUTTONDOWN, pattern7.x, pattern7.y);
  EXPECT_EQ(state().hn(0), 7);
}

// Where Windows has no notifications to announce with (wine), each handler that wrote a message
// raises one live-region change of the label, holding the message shown when it returned: a
// refusal alone, not the number's message it overwrote, and the same refusal again when it comes
// again.
TEST_F(Form1Test, EachMessageShownIsAnnouncedOnce) {
  form.connectAccessibility();
  if (form.accessibility().notifies()) GTEST_SKIP() << "announced by UI Automation here";
  static std::vector<std::wstring> announced;
  announced.clear();
  HWINEVENTHOOK hook = SetWinEventHook(
      EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr,
      [](HWINEVENTHOOK, DWORD, HWND window, LONG, LONG, DWORD, DWORD) {
        announced.push_back(textOf(window));
      },
      0, 0, WINEVENT_OUTOFCONTEXT);
  for (const wchar_t* entry : {L"3", L"1", L"1", L""}) {
    type(entry);
    enter();
    pump();
  }
  UnhookWinEvent(hook);
  const std::wstring refusal = L" 1番号が押されましたが 置けません\n別の番号を選んでください";
  EXPECT_EQ(announced, (std::vector<std::wstring>{L" 3番号が押されました", refusal, refusal,
                                                  L" 3番を取り除きました"}));
}

// Any key, character, press, tick or change of DPI, in any order, is a defined action: the game
// keeps its rules after every one.
TEST_F(Form1Test, RandomInputKeepsTheRules) {
  BoxCloser closer;
  std::mt19937 random(11);
  std::uniform_int_distribution<int> kind(0, 9), any16(-32768, 32767);
  const UINT presses[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN, WM_XBUTTONDOWN};
  const WORD dpis[] = {96, 120, 144, 192};
  for (int i = 0; i < 3000; ++i) {
    switch (kind(random)) {
      case 0:
      case 1:
        SendMessageW(text1(), WM_KEYDOWN, WPARAM(random() % 256), 1);
        break;
      case 2:
      case 3:
      case 4:
        SendMessageW(text1(), WM_CHAR, WPARAM(random() % 0x10000), 1);
        break;
      case 5:
        SendMessageW(text1(), WM_CHAR, WPARAM(L"0123456789 \r\b.e-"[random() % 17]), 1);
        break;
      case 6:
      case 7:
        SendMessageW(form.handle(), presses[random() % 4], 0,
                     MAKELPARAM(any16(random), any16(random)));
        break;
      case 8:
        SendMessageW(form.handle(), WM_TIMER, 1, 0);
        break;
      default: {
        RECT r;
        GetWindowRect(form.handle(), &r);
        const WORD dpi = dpis[random() % 4];
        if (random() % 8 == 0)
          SendMessageW(form.handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), LPARAM(&r));
        break;
      }
    }
    const std::string broken = support::checkInvariants(form.session().state());
    ASSERT_EQ(broken, "") << "after event " << i;
  }
  pump();
}

}  // namespace
