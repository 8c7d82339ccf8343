#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>

#include "win/common/window_base.h"
#include "win/graphics/gdip_bitmap.h"

namespace qv::win {

// A page of the settings dialog: a child window that holds the page's
// controls and hands their notifications on to its parent.
class TXPanel : public TWindowBase {
 public:
  bool Create(HWND parent, const RECT& bounds);  // child window, visible
  HWND Handle() const { return TWindowBase::Handle(); }
  void SetPicture(std::shared_ptr<TGdipBitmap> picture);  // may be null
  void SetColors(uint32_t color1, uint32_t color2);

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  std::shared_ptr<TGdipBitmap> picture_;
  uint32_t color1_ = 0xFFFFFFFF;
  uint32_t color2_ = 0xFFFFFFFF;
};

}  // namespace qv::win
