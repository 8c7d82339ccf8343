#pragma once

#include "win/common/unique_handle.h"

namespace qv::win {

// Holds the named mutex for the life of the process. Empty when another copy
// already runs (or the mutex could not be made): this copy then ends quietly.
UniqueHandle ClaimSingleInstance();

}  // namespace qv::win
