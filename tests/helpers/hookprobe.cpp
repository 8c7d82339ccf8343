// Stands in for the dock window: loads the hook library from the given path,
// arms it for its own window and logs every report it receives.
//   hookprobe.exe <path of winh.dll> <log file>
#include <windows.h>

#include <cstdint>
#include <cstdio>

#include "log_file.h"

namespace {

const wchar_t* g_log = nullptr;
UINT g_mouseMove = 0;
UINT g_minMax = 0;

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  char line[128];
  if (message == g_mouseMove) {
    snprintf(line, sizeof line, "move %d %d", static_cast<int>(wParam), static_cast<int>(lParam));
    AppendLine(g_log, line);
    return 0;
  }
  if (message == g_minMax) {
    // The window handle arrives in wParam and is logged in decimal. Any nonzero lParam is logged
    // as 1.
    snprintf(line, sizeof line, "minmax %llu %d", static_cast<unsigned long long>(wParam),
             lParam != 0 ? 1 : 0);
    AppendLine(g_log, line);
    return 0;
  }
  if (message == WM_DESTROY)
    ::PostQuitMessage(0);
  return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3)
    return 2;
  g_log = argv[2];
  HMODULE library = ::LoadLibraryW(argv[1]);
  using HookProc = BOOL(WINAPI*)(uint32_t, uint32_t);
  auto hook =
      reinterpret_cast<HookProc>(reinterpret_cast<void*>(::GetProcAddress(library, "Hook")));
  if (!hook)
    return 3;
  // Both numbers must be known before the window exists: Procedure compares incoming messages with
  // them, and while they are 0 they would match WM_NULL.
  g_mouseMove = ::RegisterWindowMessageW(L"WM_HMOUSEMOVE");
  g_minMax = ::RegisterWindowMessageW(L"WM_HWINDOWMINMAX");

  WNDCLASSW wc{};
  wc.lpfnWndProc = Procedure;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.lpszClassName = L"HookProbe";
  ::RegisterClassW(&wc);
  HWND window = ::CreateWindowExW(WS_EX_TOOLWINDOW, L"HookProbe", L"Hook probe", WS_POPUP, 0, 0, 10,
                                  10, nullptr, nullptr, wc.hInstance, nullptr);
  // The export takes 32-bit values. Window handles carry no more than 32 significant bits, even in
  // a 64-bit process, so the cast loses nothing.
  hook(1, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(window)));
  AppendLine(g_log, "ready");

  MSG message;
  // Destroying the window posts WM_QUIT, for which GetMessageW returns 0. An error returns -1 and
  // ends the loop as well.
  while (::GetMessageW(&message, nullptr, 0, 0) > 0)
    ::DispatchMessageW(&message);
  // Undoes the arming above, and comes after the loop so that reports are taken for as long as the
  // window lives.
  hook(0, 0);
  return 0;
}
