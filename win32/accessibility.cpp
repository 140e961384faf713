// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Loading Windows' accessibility libraries and telling them about the window.
#include "win32/accessibility.h"

#include <oleacc.h>

#include "game/texts.h"
#include "win32/wide_text.h"

namespace win32 {

namespace {

// The annotation service, and the properties it sets: the MSAA name and UI Automation's live
// setting, whose value 2 is Assertive. The GUIDs are Windows' own.
constexpr GUID kAccPropServices = {
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr GUID kIAccPropServices = {
    0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr GUID kNameProperty = {
    0x608d3df8, 0x8128, 0x4aa7, {0xa4, 0x28, 0xf5, 0x5e, 0x49, 0x26, 0x72, 0x91}};
constexpr GUID kLiveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr long kAssertive = 2;

// UI Automation's NotificationKind_ActionCompleted and NotificationProcessing_ImportantMostRecent:
// a message answers what the player just did, and a newer one makes an older one moot.
constexpr int kActionCompleted = 2;
constexpr int kImportantMostRecent = 1;

// Yields null when the library did not load or has no such export, so every caller tests the
// pointer before use; the cast through void* turns GetProcAddress's result into the wanted type.
template <class Function>
Function find(HMODULE library, const char* name) {
  return library
             ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)))
             : nullptr;
}

}  // namespace

// Undoes connect() in reverse: the two annotations are cleared and the service released only if it
// was created, COM is uninitialised only if this object started it, and the libraries are freed
// last, ole32 after the calls that need it.
Accessibility::~Accessibility() {
  if (annotations_) {
    annotations_->ClearHwndProps(text1_, OBJID_CLIENT, CHILDID_SELF, &kNameProperty, 1);
    annotations_->ClearHwndProps(label_, OBJID_CLIENT, CHILDID_SELF, &kLiveSettingProperty, 1);
    annotations_->Release();
  }
  if (comStarted_) find<void(WINAPI*)()>(ole32_, "CoUninitialize")();
  for (HMODULE library : {uia_, oleaut32_, ole32_})
    if (library) FreeLibrary(library);
}

void Accessibility::connect(HWND text1, HWND messageLabel) {
  // Marked before any work, so a second call does nothing even when loading fails partway.
  if (connected_) return;
  connected_ = true;
  text1_ = text1;
  label_ = messageLabel;
  annotate();
  findNotifications();
}

void Accessibility::annotate() {
  ole32_ = LoadLibraryW(L"ole32.dll");
  const auto initialise = find<HRESULT(WINAPI*)(void*, DWORD)>(ole32_, "CoInitializeEx");
  const auto create = find<HRESULT(WINAPI*)(const GUID&, IUnknown*, DWORD, const GUID&, void**)>(
      ole32_, "CoCreateInstance");
  // Without either COM entry point annotations_ stays null and the destructor skips it.
  if (!initialise || !create) return;
  // Recorded so that the destructor's CoUninitialize matches a successful CoInitializeEx; creation
  // is tried either way.
  comStarted_ = SUCCEEDED(initialise(nullptr, COINIT_APARTMENTTHREADED));
  if (FAILED(create(kAccPropServices, nullptr, CLSCTX_INPROC_SERVER, kIAccPropServices,
                    reinterpret_cast<void**>(&annotations_)))) {
    // Reset on failure so the destructor neither clears properties nor releases anything.
    annotations_ = nullptr;
    return;
  }
  annotations_->SetHwndPropStr(text1_, OBJID_CLIENT, CHILDID_SELF, kNameProperty,
                               widen(game::kText1Name).c_str());
  // The live setting travels as a 32-bit integer variant holding Assertive.
  VARIANT live{};
  live.vt = VT_I4;
  live.lVal = kAssertive;
  annotations_->SetHwndProp(label_, OBJID_CLIENT, CHILDID_SELF, kLiveSettingProperty, live);
}

void Accessibility::findNotifications() {
  uia_ = LoadLibraryW(L"uiautomationcore.dll");
  oleaut32_ = LoadLibraryW(L"oleaut32.dll");
  hostProvider_ = find<HostProvider>(uia_, "UiaHostProviderFromHwnd");
  notify_ = find<Notify>(uia_, "UiaRaiseNotificationEvent");
  allocString_ = find<AllocString>(oleaut32_, "SysAllocString");
  freeString_ = find<FreeString>(oleaut32_, "SysFreeString");
  // Notifications need all four entry points; dropping notify_ otherwise makes notifies() and
  // announce() fall back to the live-region event.
  if (!hostProvider_ || !allocString_ || !freeString_) notify_ = nullptr;
}

void Accessibility::announce(const std::wstring& message) {
  if (!connected_) return;
  // The label gets the text first, so either way of announcing finds the new message there.
  SetWindowTextW(label_, message.c_str());
  if (notify_) {
    notify(message);
  } else {
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, label_, OBJID_CLIENT, CHILDID_SELF);
  }
}

void Accessibility::notify(const std::wstring& message) {
  IUnknown* provider = nullptr;
  // Without a provider the message is only in the label, and nothing is raised.
  if (FAILED(hostProvider_(label_, &provider)) || !provider) return;
  // Both strings are allocated with SysAllocString and freed after the call; the provider
  // reference is released last.
  wchar_t* text = allocString_(message.c_str());
  wchar_t* activity = allocString_(L"radamio.message");
  notify_(provider, kActionCompleted, kImportantMostRecent, text, activity);
  freeString_(activity);
  freeString_(text);
  provider->Release();
}

}  // namespace win32
