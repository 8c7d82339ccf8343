/*
 * Shows a caption in a layered window whose picture, transparency included, is drawn in memory and
 * handed to the system whole. ShowFor measures the text, sizes and places the window and starts a
 * timer; each tick then asks the fade state whether to redraw, hide or stop. The label keeps a
 * plain pointer to the stack window it serves, so that window has to call ForgetOwner before it
 * goes.
 */
#include "win/stacks/hover_caption_window.h"

#include "win/common/utf.h"
#include "win/graphics/gdip_owners.h"
#include "win/stacks/stack_window.h"

namespace qv {
namespace {

using namespace Gdiplus::DllExports;

constexpr int kArc = 15;

// Four quarter arcs run clockwise from the top left, and the path joins the end of one to the
// start of the next, which gives the straight sides. The result is empty when no path can be made;
// DrawCaption then draws the text alone.
win::GdipPathOwner LabelPath(int width, int height) {
  Gdiplus::GpStatus status = Gdiplus::Ok;
  auto path = win::MakeGdip<win::GdipPathOwner>(status, GdipCreatePath, Gdiplus::FillModeAlternate);
  if (!path)
    return path;
  GdipAddPathArcI(path.get(), 0, 0, kArc, kArc, 180, 90);
  // An arc of 15 set 16 in from the edge ends a pixel short of it: at a width of 100 it spans 84
  // to 99.
  GdipAddPathArcI(path.get(), width - 16, 0, kArc, kArc, 270, 90);
  GdipAddPathArcI(path.get(), width - 16, height - 16, kArc, kArc, 0, 90);
  GdipAddPathArcI(path.get(), 0, height - 16, kArc, kArc, 90, 90);
  GdipClosePathFigure(path.get());
  return path;
}

}  // namespace

bool TfrmHotText::Create(HWND owner) {
  // The layered style allows transparency by pixel, and the tool window style keeps the label off
  // the taskbar. The bounds hold only until ShowFor sets real ones.
  return CreateHandle({.className = L"TfrmHotText",
                       .caption = L"",
                       .style = WS_POPUP,
                       .exStyle = WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE,
                       .bounds = RECT{0, 0, 1, 1},
                       .owner = owner});
}

void TfrmHotText::ShowFor(TfrmStack& owner, const std::string& text, const Rect& stackWindow,
                          const Rect& cell) {
  owner_ = &owner;
  text_ = text;
  // Has to come before the placing, which needs the size the surface gets here.
  PrepareCaption();
  const Rect place = PlaceHoverCaption(stackWindow, cell, {surface_.Width(), surface_.Height()});
  ::SetWindowPos(Handle(), nullptr, place.Left, place.Top, place.Width(), place.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
  fade_.Show();
  ::SetTimer(Handle(), kFadeTimer, kHoverCaptionIntervalMs, nullptr);
  // Drawn before the window is shown, so that the last caption does not flash up first.
  DrawCaption();
  ::ShowWindow(Handle(), SW_SHOWNOACTIVATE);
  ::SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
}

void TfrmHotText::HideCaption() {
  // The timer starts only when there is a fade to run; OnFadeTick hides the window at its end.
  if (fade_.Hide())
    ::SetTimer(Handle(), kFadeTimer, kHoverCaptionIntervalMs, nullptr);
}

void TfrmHotText::ForgetOwner(const TfrmStack& owner) {
  // Another stack may have taken the label over since, and its caption must stay.
  if (owner_ != &owner)
    return;
  owner_ = nullptr;
  ::KillTimer(Handle(), kFadeTimer);
  ::ShowWindow(Handle(), SW_HIDE);
  // A fresh state drops a fade left half done, along with its level.
  fade_ = HoverCaptionFade();
}

void TfrmHotText::PrepareCaption() {
  // Measuring needs a font on the surface. Later calls find the one set again after SetSize below.
  if (!fontSet_) {
    surface_.SetFont("Arial", 8, Gdiplus::FontStyleBold);
    surface_.SetTextAlign(Gdiplus::StringAlignmentCenter, Gdiplus::StringAlignmentCenter);
    fontSet_ = true;
  }
  const std::wstring wide = win::Widen(text_);
  // A layout of no size sets no limit to wrap at, so the text is measured at its natural width.
  Gdiplus::RectF layout(0, 0, 0, 0);
  Gdiplus::RectF measured(0, 0, 0, 0);
  GdipMeasureString(surface_.Graphics(), wide.c_str(), static_cast<INT>(wide.size()),
                    surface_.Font(), &layout, surface_.StringFormat(), &measured, nullptr, nullptr);
  const Size size = HoverCaptionSize(measured.Width, measured.Height);
  surface_.SetSize(size.Width, size.Height);
  // A new surface starts from the default drawing state.
  surface_.SetFont("Arial", 8, Gdiplus::FontStyleBold);
  surface_.SetTextAlign(Gdiplus::StringAlignmentCenter, Gdiplus::StringAlignmentCenter);
}

void TfrmHotText::DrawCaption() {
  const HoverCaptionColours colours = HoverCaptionColoursAt(fade_.Level());
  const int width = surface_.Width();
  const int height = surface_.Height();
  surface_.Clear();
  if (win::GdipPathOwner path = LabelPath(width, height)) {
    surface_.SetBrushColor(colours.Fill);
    GdipFillPath(surface_.Graphics(), surface_.Brush(), path.get());
    surface_.SetPen(colours.Outline, 2);
    GdipDrawPath(surface_.Graphics(), surface_.Pen(), path.get());
  }
  surface_.SetBrushColor(colours.Text);
  surface_.DrawText(surface_.BoundsRect(), text_);
  ::GdiFlush();
  RECT bounds{};
  ::GetWindowRect(Handle(), &bounds);
  // The update call can also move and resize the window, so it gets the present position and the
  // surface's size.
  POINT place{bounds.left, bounds.top};
  SIZE size{width, height};
  POINT source{0, 0};
  // The overall alpha stays at 255, as the fade is already in the colours drawn at the current
  // level.
  BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  ::UpdateLayeredWindow(Handle(), nullptr, &place, &size, surface_.DC(), &source, 0, &blend,
                        ULW_ALPHA);
}

void TfrmHotText::OnFadeTick() {
  const HoverCaptionTick tick = fade_.Tick();
  if (tick.StopTimer)
    ::KillTimer(Handle(), kFadeTimer);
  // Hiding leaves owner_ as it is; ForgetOwner or the next ShowFor changes it.
  if (tick.HideWindow)
    ::ShowWindow(Handle(), SW_HIDE);
  if (tick.Draw)
    DrawCaption();
}

// Moving from the cell onto the label keeps it; leaving the label for
// anything but its stack window ends the stack's hover, which hides it.
void TfrmHotText::OnMouseLeave() {
  POINT at{};
  ::GetCursorPos(&at);
  if (owner_ != nullptr && ::WindowFromPoint(at) != owner_->Handle())
    owner_->EndHover();
}

LRESULT TfrmHotText::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      if (wParam == kFadeTimer)
        OnFadeTick();
      return 0;
    case WM_MOUSEMOVE: {
      // One request gives one WM_MOUSELEAVE, so it is made anew with every move.
      TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, Handle(), 0};
      ::TrackMouseEvent(&track);
      return 0;
    }
    case WM_MOUSELEAVE:
      OnMouseLeave();
      return 0;
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    default:
      return Default(message, wParam, lParam);
  }
}

}  // namespace qv
