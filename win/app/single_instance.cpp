/*
 * Tells a second copy by the last error, since CreateMutexW succeeds for an existing name too.
 */
#include "win/app/single_instance.h"

namespace qv::win {

UniqueHandle ClaimSingleInstance() {
  UniqueHandle mutex(::CreateMutexW(nullptr, FALSE, L"Application - Quorvane Dock"));
  if (mutex && ::GetLastError() == ERROR_ALREADY_EXISTS)
    mutex.reset();
  return mutex;
}

}  // namespace qv::win
