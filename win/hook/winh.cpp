// The hook library: reports pointer moves and other programs' minimizing and
// restoring to the dock window.
//
// The low-level mouse hook runs in the dock's own thread. The CBT hook is
// global, so this library is loaded into every GUI process of the same
// bitness; what those copies need to know about the dock lives in a section
// shared by all of them.
#include <windows.h>

#include <cstdint>

#include "win/hook/top_level_window.h"

namespace {

struct Shared {
  HWND target;
  DWORD dockProcess;
};

// One copy for every process this library is loaded into.
__attribute__((section(".qvshare"), shared)) Shared g_shared = {nullptr, 0};

HINSTANCE g_instance = nullptr;
HHOOK g_mouseHook = nullptr;  // only ever set in the dock's process
HHOOK g_cbtHook = nullptr;

UINT MouseMoveMessage() {
  static const UINT message = ::RegisterWindowMessageW(L"WM_HMOUSEMOVE");
  return message;
}

UINT MinMaxMessage() {
  static const UINT message = ::RegisterWindowMessageW(L"WM_HWINDOWMINMAX");
  return message;
}

LRESULT CALLBACK MouseProc(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION && wParam == WM_MOUSEMOVE && g_shared.target) {
    const auto* info = reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam);
    ::PostMessageW(g_shared.target, MouseMoveMessage(), static_cast<WPARAM>(info->pt.x),
                   static_cast<LPARAM>(info->pt.y));
  }
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

bool IsMinimizeCommand(int command) {
  return command == SW_MINIMIZE || command == SW_SHOWMINIMIZED || command == SW_SHOWMINNOACTIVE ||
         command == SW_FORCEMINIMIZE;
}

// Asks the dock; true when it takes the minimize over.
bool AskDock(HWND window, bool minimizing) {
  DWORD_PTR answer = 0;
  LRESULT sent =
      ::SendMessageTimeoutW(g_shared.target, MinMaxMessage(), reinterpret_cast<WPARAM>(window),
                            minimizing ? 0 : 1, SMTO_ABORTIFHUNG | SMTO_NORMAL, 2000, &answer);
  return sent != 0 && answer == 1;
}

LRESULT CALLBACK CbtProc(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_MINMAX && g_shared.target) {
    HWND window = reinterpret_cast<HWND>(wParam);
    int command = LOWORD(lParam);
    bool minimizing = IsMinimizeCommand(command);
    bool restoring = !minimizing && ::IsIconic(window);
    if ((minimizing || restoring) &&
        qv::win::IsForeignTopLevelWindow(
            window, g_shared.dockProcess,
            minimizing ? qv::MinMaxReport::Minimize : qv::MinMaxReport::Restore)) {
      // A non-zero return cancels the system's minimize: the dock does it.
      if (AskDock(window, minimizing) && minimizing)
        return 1;
    }
  }
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

void Unhook() {
  if (g_mouseHook)
    ::UnhookWindowsHookEx(g_mouseHook);
  if (g_cbtHook)
    ::UnhookWindowsHookEx(g_cbtHook);
  g_mouseHook = nullptr;
  g_cbtHook = nullptr;
  g_shared.target = nullptr;
  g_shared.dockProcess = 0;
}

}  // namespace

// Hook(1, window) starts reporting to the window; Hook(0, 0) stops. The
// window travels as 32 bits, which holds every window handle on both targets.
// Exported through winh.def so that the 32-bit name stays undecorated.
extern "C" BOOL WINAPI Hook(uint32_t on, uint32_t window) {
  Unhook();
  if (on == 0)
    return TRUE;
  g_shared.target = reinterpret_cast<HWND>(static_cast<intptr_t>(static_cast<int32_t>(window)));
  g_shared.dockProcess = ::GetCurrentProcessId();
  g_mouseHook = ::SetWindowsHookExW(WH_MOUSE_LL, MouseProc, g_instance, 0);
  g_cbtHook = ::SetWindowsHookExW(WH_CBT, CbtProc, g_instance, 0);
  return g_mouseHook != nullptr && g_cbtHook != nullptr;
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    g_instance = instance;
    ::DisableThreadLibraryCalls(instance);
  }
  return TRUE;
}
