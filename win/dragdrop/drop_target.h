#pragma once

#include <windows.h>
#include <ole2.h>

#include <functional>
#include <string>
#include <vector>

#include "win/shell/com_ptr.h"

namespace qv::win {

class TDropTarget;

// What a window does with files dragged over it. Points are on the screen.
struct DropTargetEvents {
  // False refuses the drag: no effect is shown and nothing more comes.
  std::function<bool(POINT)> OnDragEnter;
  std::function<void(POINT)> OnDragOver;
  std::function<void()> OnDragLeave;
  // The names of the dropped files, whole, in UTF-8, in the drag's order.
  std::function<void(POINT, const std::vector<std::string>&)> OnDrop;
};

// A window's registration as a drop target, for as long as this object
// lives or until Revoke. Drags that carry anything but a file list, or a
// name that is empty, are refused before any event fires.
class TDropTargetRegistration {
 public:
  TDropTargetRegistration() = default;
  ~TDropTargetRegistration() { Revoke(); }
  TDropTargetRegistration(const TDropTargetRegistration&) = delete;
  TDropTargetRegistration& operator=(const TDropTargetRegistration&) = delete;

  // Needs OLE on the calling thread; false when the window can't be
  // registered, and the window then takes no drops.
  bool Register(HWND window, DropTargetEvents events);
  // OLE may hold the target a while longer, but no event fires after this.
  void Revoke();

 private:
  HWND window_ = nullptr;
  TDropTarget* target_ = nullptr;
  ComPtr<IDropTarget> reference_;
};

}  // namespace qv::win
