#pragma once

#include <windows.h>

#include <string>

#include "core/caption/hover_caption.h"
#include "core/util/geometry_types.h"
#include "win/common/window_base.h"
#include "win/graphics/gdip_dib.h"

namespace qv {

class TfrmStack;

// The whole caption of a grid entry whose caption was cut, in a small dark
// label that fades in over the cell's lower edge. One for the program; it
// never takes the focus, so showing it closes no stack.
class TfrmHotText : public win::TWindowBase {
 public:
  static constexpr UINT_PTR kFadeTimer = 1;

  bool Create(HWND owner);

  // Shows `text` over `cell` of the stack window standing at `stackWindow`
  // (screen coordinates), fading in from invisible.
  void ShowFor(TfrmStack& owner, const std::string& text, const Rect& stackWindow,
               const Rect& cell);
  // Fades out; nothing when hidden or fading out already.
  void HideCaption();
  // The stack window goes: the label hides at once and calls it no more.
  void ForgetOwner(const TfrmStack& owner);
  bool Showing() const { return fade_.Showing(); }
  int32_t Level() const { return fade_.Level(); }
  const std::string& Text() const { return text_; }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void PrepareCaption();
  void DrawCaption();
  void OnFadeTick();
  void OnMouseLeave();

  TGdipDIB surface_{1, 1};
  HoverCaptionFade fade_;
  TfrmStack* owner_ = nullptr;
  std::string text_;
  bool fontSet_ = false;
};

}  // namespace qv
