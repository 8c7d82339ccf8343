// A program with one ordinary top-level window, its client area plain green
// so that a picture of it is easy to recognise. It logs the window's
// handle, minimizes the window, logs whether it ended up minimized and then
// stays until its window is closed or it is ended (at most two minutes).
//   minimizer.exe <log file> [--no-minimize]
#include <windows.h>

#include <cstdio>
#include <cwchar>

#include "log_file.h"

namespace {

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY)
    ::PostQuitMessage(0);
  return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2)
    return 2;
  const wchar_t* log = argv[1];
  bool minimize = !(argc > 2 && wcscmp(argv[2], L"--no-minimize") == 0);

  WNDCLASSW wc{};
  wc.lpfnWndProc = Procedure;
  wc.hbrBackground = ::CreateSolidBrush(RGB(0, 160, 0));
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.lpszClassName = L"Minimizer";
  ::RegisterClassW(&wc);
  HWND window = ::CreateWindowExW(0, L"Minimizer", L"Minimizer", WS_OVERLAPPEDWINDOW, 100, 100, 300,
                                  200, nullptr, nullptr, wc.hInstance, nullptr);
  ::ShowWindow(window, SW_SHOWNORMAL);
  ::UpdateWindow(window);

  char line[128];
  snprintf(line, sizeof line, "window %llu",
           static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(window)));
  AppendLine(log, line);
  if (minimize) {
    ::ShowWindow(window, SW_MINIMIZE);
    AppendLine(log, ::IsIconic(window) ? "iconic 1" : "iconic 0");
  }

  ::SetTimer(nullptr, 0, 120000, nullptr);
  MSG message;
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (message.message == WM_TIMER)
      break;
    ::DispatchMessageW(&message);
  }
  return 0;
}
