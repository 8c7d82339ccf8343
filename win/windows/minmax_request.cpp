#include "win/windows/minmax_request.h"

namespace qv::win {

bool IsForeignTopLevelWindow(HWND window) {
  if (window == nullptr || !::IsWindow(window)) return false;
  if ((::GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) != 0) return false;
  if (::GetAncestor(window, GA_ROOT) != window) return false;
  DWORD process = 0;
  ::GetWindowThreadProcessId(window, &process);
  return process != 0 && process != ::GetCurrentProcessId();
}

}  // namespace qv::win
