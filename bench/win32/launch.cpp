// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Starts programs in turn and times each from its start until its window is up and painted: until
// the program first waits for input with nothing left to do (WaitForInputIdle), which for a
// window program is after its first paint. Two seconds later it reads the program's working set
// and its peak, then ends it. Prints one line a run: the program's number, milliseconds, kB, kB.
// Usage: launch.exe ROUNDS PROGRAM.exe...
#include <windows.h>
// after windows.h, which it needs
#include <psapi.h>

#include <chrono>
#include <cstdio>
#include <cwchar>
#include <string>

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) {
    std::fputs("usage: launch.exe ROUNDS PROGRAM.exe...\n", stderr);
    return 2;
  }
  const int rounds = _wtoi(argv[1]);
  for (int round = 0; round < rounds; ++round) {
    for (int program = 2; program < argc; ++program) {
      std::wstring command = L"\"" + std::wstring(argv[program]) + L"\"";
      STARTUPINFOW startup{};
      startup.cb = sizeof(startup);
      PROCESS_INFORMATION process{};
      const auto start = std::chrono::steady_clock::now();
      if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &process)) {
        std::fprintf(stderr, "cannot start %ls\n", argv[program]);
        return 1;
      }
      const DWORD waited = WaitForInputIdle(process.hProcess, 20000);
      const std::chrono::duration<double, std::milli> took =
          std::chrono::steady_clock::now() - start;
      Sleep(2000);
      PROCESS_MEMORY_COUNTERS memory{};
      memory.cb = sizeof(memory);
      GetProcessMemoryInfo(process.hProcess, &memory, sizeof(memory));
      std::printf("%d %.1f %zu %zu%s\n", program - 1, took.count(), memory.WorkingSetSize / 1024,
                  memory.PeakWorkingSetSize / 1024, waited == 0 ? "" : " (not idle)");
      std::fflush(stdout);
      TerminateProcess(process.hProcess, 0);
      WaitForSingleObject(process.hProcess, INFINITE);
      CloseHandle(process.hThread);
      CloseHandle(process.hProcess);
    }
  }
  return 0;
}
