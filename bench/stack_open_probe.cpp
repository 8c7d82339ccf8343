// Opens a stack of the running dock by clicking its item and measures, from
// outside the dock's process:
//   open_ms      from posting the click to the first shown stack window;
//   stall_ms     the longest the dock took to answer a message during the
//                following seconds, while the entries' pictures arrive;
//   memory       the dock's private bytes before, with the stack open and
//                after it closed again.
//   stack_open_probe.exe X Y     (the item's centre on the screen)
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <cwchar>

#include "bench/bench_clock.h"

namespace {

using qv::bench::NowMs;

BOOL CALLBACK FindShownStack(HWND window, LPARAM found) {
  wchar_t className[32] = {};
  ::GetClassNameW(window, className, 32);
  if (wcscmp(className, L"TfrmStack") == 0 && ::IsWindowVisible(window)) {
    *reinterpret_cast<bool*>(found) = true;
    return FALSE;
  }
  return TRUE;
}

bool StackShown() {
  bool found = false;
  ::EnumWindows(FindShownStack, reinterpret_cast<LPARAM>(&found));
  return found;
}

double PrivateMiB(HANDLE process) {
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof(counters);
  ::GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                         sizeof(counters));
  // Wine leaves the private bytes of another process at 0; the pagefile
  // usage is the same figure there.
  const SIZE_T bytes = counters.PrivateUsage != 0 ? counters.PrivateUsage : counters.PagefileUsage;
  return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

void Click(HWND dock, POINT screen) {
  POINT client = screen;
  ::ScreenToClient(dock, &client);
  const LPARAM at = MAKELPARAM(client.x, client.y);
  ::PostMessageW(dock, WM_LBUTTONDOWN, MK_LBUTTON, at);
  ::PostMessageW(dock, WM_LBUTTONUP, 0, at);
}

// The longest answer to a message over `seconds`, asked every 16 ms.
double LongestStall(HWND dock, double seconds) {
  double longest = 0;
  const double end = NowMs() + seconds * 1000;
  while (NowMs() < end) {
    const double asked = NowMs();
    DWORD_PTR result = 0;
    ::SendMessageTimeoutW(dock, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
    const double took = NowMs() - asked;
    longest = took > longest ? took : longest;
    ::Sleep(16);
  }
  return longest;
}

bool WaitFor(bool shown, double timeoutMs) {
  const double end = NowMs() + timeoutMs;
  while (StackShown() != shown) {
    if (NowMs() > end)
      return false;
    ::Sleep(0);
  }
  return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3)
    return 2;
  HWND dock = ::FindWindowW(L"TfrmKelvDock", L"Quorvane Dock");
  if (dock == nullptr)
    return 1;
  DWORD pid = 0;
  ::GetWindowThreadProcessId(dock, &pid);
  HANDLE process = ::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid);
  if (process == nullptr)
    process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  const POINT item{_wtoi(argv[1]), _wtoi(argv[2])};

  const double before = PrivateMiB(process);
  const double clicked = NowMs();
  Click(dock, item);
  if (!WaitFor(true, 10000))
    return 1;
  const double openMs = NowMs() - clicked;
  const double stallMs = LongestStall(dock, 3);
  const double open = PrivateMiB(process);
  Click(dock, item);
  if (!WaitFor(false, 10000))
    return 1;
  LongestStall(dock, 1);
  const double after = PrivateMiB(process);
  printf("open_ms %.1f stall_ms %.1f before_mib %.1f open_mib %.1f after_mib %.1f\n", openMs,
         stallMs, before, open, after);
  ::CloseHandle(process);
  return 0;
}
