// A program for launch tests. It appends "started <process id>" to the
// marker file and ends, or with --window also shows a window, appends
// "window <handle>" once it is visible and stays until the window is closed
// (at most a minute).
//   marker.exe <marker file> [--window]
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cwchar>

#include "log_file.h"

namespace {

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    ::PostQuitMessage(0);
    return 0;
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

void ShowWindowUntilClosed(const wchar_t* marker) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = Procedure;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.lpszClassName = L"LaunchMarker";
  ::RegisterClassW(&wc);
  HWND window = ::CreateWindowExW(0, L"LaunchMarker", L"Launch marker", WS_OVERLAPPEDWINDOW, 120,
                                  120, 300, 200, nullptr, nullptr, wc.hInstance, nullptr);
  ::ShowWindow(window, SW_SHOWNORMAL);
  ::UpdateWindow(window);
  char line[64];
  snprintf(line, sizeof line, "window %llu",
           static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(window)));
  AppendLine(marker, line);

  ::SetTimer(nullptr, 0, 60000, nullptr);
  MSG message;
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (message.message == WM_TIMER && message.hwnd == nullptr)
      break;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2)
    return 2;
  char line[64];
  snprintf(line, sizeof line, "started %lu", ::GetCurrentProcessId());
  AppendLine(argv[1], line);
  if (argc > 2 && wcscmp(argv[2], L"--window") == 0)
    ShowWindowUntilClosed(argv[1]);
  return 0;
}
