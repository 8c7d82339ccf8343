#pragma once

namespace qv {

// The window that holds a program window minimized into the dock. Destroying
// it gives the program window back the owner it had before and releases it,
// so dropping the item's pointer is all the model has to do.
class MinimizedWindow {
 public:
  virtual ~MinimizedWindow() = default;
};

}  // namespace qv
