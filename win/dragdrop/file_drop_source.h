#pragma once

#include <ole2.h>

#include "win/shell/com_ptr.h"

namespace qv::win {

// The source side of a drag started with a mouse button held: it drops
// when the buttons are released and cancels on Escape.
ComPtr<IDropSource> MakeFileDropSource();

}  // namespace qv::win
