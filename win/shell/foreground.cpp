/*
 * Brings a window to the foreground despite the system's limits on who may do so, trying the
 * mildest way first and checking the real foreground window after each attempt.
 */
#include "win/shell/foreground.h"

namespace qv::win {
namespace {

bool SwitchThroughAttachedInput(HWND window) {
  const DWORD foregroundThread = ::GetWindowThreadProcessId(::GetForegroundWindow(), nullptr);
  const DWORD ownThread = ::GetCurrentThreadId();
  // The thread is 0 when there is no foreground window, and a thread cannot attach to itself.
  // Either way the caller goes on to the timeout method.
  if (foregroundThread == 0 || foregroundThread == ownThread ||
      !::AttachThreadInput(ownThread, foregroundThread, TRUE))
    return false;
  ::BringWindowToTop(window);
  ::SetForegroundWindow(window);
  ::AttachThreadInput(ownThread, foregroundThread, FALSE);
  return ::GetForegroundWindow() == window;
}

// The timeout is a setting shared with other programs, so it is read first and put back after the
// switch. The set call takes the number itself in the pointer argument.
void SwitchWithoutLockTimeout(HWND window) {
  DWORD timeout = 0;
  ::SystemParametersInfoW(SPI_GETFOREGROUNDLOCKTIMEOUT, 0, &timeout, 0);
  ::SystemParametersInfoW(SPI_SETFOREGROUNDLOCKTIMEOUT, 0, nullptr, SPIF_SENDCHANGE);
  ::BringWindowToTop(window);
  ::SetForegroundWindow(window);
  ::SystemParametersInfoW(SPI_SETFOREGROUNDLOCKTIMEOUT, 0,
                          reinterpret_cast<void*>(static_cast<UINT_PTR>(timeout)), SPIF_SENDCHANGE);
}

}  // namespace

bool ForceForegroundWindow(HWND window) {
  if (window == nullptr || !::IsWindow(window))
    return false;
  if (::IsIconic(window))
    ::ShowWindow(window, SW_RESTORE);
  if (::GetForegroundWindow() == window)
    return true;
  if (!SwitchThroughAttachedInput(window))
    SwitchWithoutLockTimeout(window);
  return ::GetForegroundWindow() == window;
}

}  // namespace qv::win
