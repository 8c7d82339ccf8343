#pragma once

#include "win/common/window_base.h"

namespace qv::win {

// What the panel window passes on to the dock window: it lies under the
// icons, so presses on the panel count as presses on the dock.
class LayerEvents {
 public:
  virtual ~LayerEvents() = default;
  virtual void OnLayerMouse(UINT message, WPARAM wParam, LPARAM lParam) = 0;
};

// The panel window: the dock's skinned background, under the icon window.
class TfrmWndLayer : public TWindowBase {
 public:
  TfrmWndLayer(HWND dockWindow, LayerEvents& events) : dockWindow_(dockWindow), events_(events) {}
  bool Create(const RECT& bounds);

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  HWND dockWindow_;
  LayerEvents& events_;
};

}  // namespace qv::win
