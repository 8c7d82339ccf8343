// The floor under the dock's start-up: the least a Windows program does to
// show one window under the same Wine. It registers a class, shows a plain
// window, paints it once and notes the same start-up trace as the dock
// (QUORVANE_STARTUP_TRACE), ending with "first-frame"; then it ends. Built a
// second time with the dock's libraries imported, it tells how much of the
// dock's start-up is only the loading of those.
#include <windows.h>

#include "win/app/startup_trace.h"

namespace {

using qv::win::StartupTrace;

constexpr wchar_t kClassName[] = L"QuorvaneStartupFloor";

void PaintOnce(HWND window) {
  PAINTSTRUCT paint;
  const HDC dc = ::BeginPaint(window, &paint);
  ::FillRect(dc, &paint.rcPaint, static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH)));
  ::EndPaint(window, &paint);
  ::GdiFlush();
  if (StartupTrace().MarkOnce("first-frame")) {
    StartupTrace().Write();
    ::PostQuitMessage(0);
  }
}

LRESULT CALLBACK FloorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PaintOnce(window);
    return 0;
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

#ifdef QV_FLOOR_WITH_DOCK_LIBRARIES
extern const void* const kDockLibraries[];
extern const size_t kDockLibraryCount;
#endif

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  StartupTrace().Mark("main");
#ifdef QV_FLOOR_WITH_DOCK_LIBRARIES
  // Keeps the references, and with them the imports, in the program.
  if (kDockLibraryCount == 0 || kDockLibraries[0] == nullptr)
    return 1;
#endif
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = FloorProc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = kClassName;
  if (::RegisterClassExW(&windowClass) == 0)
    return 1;
  // The dock's size and place: a band along the bottom of the screen.
  const int width = ::GetSystemMetrics(SM_CXSCREEN);
  const int height = 225;
  const HWND window = ::CreateWindowExW(WS_EX_TOOLWINDOW, kClassName, L"Floor", WS_POPUP, 0,
                                        ::GetSystemMetrics(SM_CYSCREEN) - height, width, height,
                                        nullptr, nullptr, instance, nullptr);
  if (window == nullptr)
    return 1;
  StartupTrace().Mark("window");
  ::ShowWindow(window, SW_SHOWNOACTIVATE);
  ::UpdateWindow(window);
  MSG message;
  while (::GetMessageW(&message, nullptr, 0, 0) > 0)
    ::DispatchMessageW(&message);
  ::DestroyWindow(window);
  return 0;
}
