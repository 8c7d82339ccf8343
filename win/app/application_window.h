#pragma once

#include "win/common/window_base.h"

namespace qv::win {

// The hidden window that owns the program's forms. As a tool window it keeps
// the program off the taskbar.
class TApplicationWindow : public TWindowBase {
 public:
  bool Create();
};

}  // namespace qv::win
