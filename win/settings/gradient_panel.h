#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>

#include "win/common/unique_handle.h"
#include "win/common/window_base.h"
#include "win/graphics/gdip_dib.h"

namespace qv {
class TGdipBitmap;
}

namespace qv::win {

namespace detail {
inline HBRUSH NoBrush() {
  return nullptr;
}
inline void DeleteBrush(HBRUSH brush) {
  ::DeleteObject(brush);
}
}  // namespace detail
using UniqueBrush = Unique<HBRUSH, detail::DeleteBrush, detail::NoBrush>;

// A page's background: a gradient from Color1 down to Color2 over the upper
// half, Color2 below, and the page's picture faintly in the bottom right
// corner. The page's controls are its children: it passes their
// notifications on to its own parent and gives labels, check boxes and
// radio buttons its painted background to stand on.
class TXPanel : public TWindowBase {
 public:
  static constexpr uint32_t kDefaultColor1 = 0xFFFFFFFF;
  static constexpr uint32_t kDefaultColor2 = 0xFFD5D5D5;

  bool Create(HWND parent, const RECT& bounds);
  using TWindowBase::Handle;

  void SetPicture(std::shared_ptr<TGdipBitmap> picture);
  const std::shared_ptr<TGdipBitmap>& Picture() const { return picture_; }
  // ARGB; a value equal to the current one changes nothing.
  void SetColors(uint32_t color1, uint32_t color2);
  void SetColor1(uint32_t color) { SetColors(color, color2_); }
  void SetColor2(uint32_t color) { SetColors(color1_, color); }
  uint32_t Color1() const { return color1_; }
  uint32_t Color2() const { return color2_; }

  // The panel as it paints now, at the window's size.
  const TGdipDIB& Rendered();

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Render();
  void Invalidate();
  void Paint(HDC dc);
  LRESULT ChildBackground(HDC dc, HWND child);

  std::shared_ptr<TGdipBitmap> picture_;
  uint32_t color1_ = kDefaultColor1;
  uint32_t color2_ = kDefaultColor2;
  TGdipDIB surface_;
  bool stale_ = true;
  // Children paint their background from the panel's picture of itself.
  UniqueBrush childBrush_;
};

}  // namespace qv::win
