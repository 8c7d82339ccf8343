#include "win/settings/gradient_panel.h"

#include "core/navmenu/colour_ramp.h"
#include "core/navmenu/panel_bands.h"
#include "win/graphics/gdip_bitmap.h"

namespace qv::win {

namespace {

constexpr wchar_t kClassName[] = L"TXPanel";
// The watermark shows at 100/255 of its own strength.
constexpr uint8_t kPictureAlpha = 100;

}  // namespace

bool TXPanel::Create(HWND parent, const RECT& bounds) {
  return CreateHandle({kClassName, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                       WS_EX_CONTROLPARENT, bounds, parent});
}

void TXPanel::SetPicture(std::shared_ptr<TGdipBitmap> picture) {
  if (picture == picture_)
    return;
  picture_ = std::move(picture);
  Invalidate();
}

void TXPanel::SetColors(uint32_t color1, uint32_t color2) {
  if (color1 == color1_ && color2 == color2_)
    return;
  color1_ = color1;
  color2_ = color2;
  Invalidate();
}

void TXPanel::Invalidate() {
  stale_ = true;
  if (Handle() != nullptr)
    ::RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

const TGdipDIB& TXPanel::Rendered() {
  RECT client{};
  if (Handle() != nullptr)
    ::GetClientRect(Handle(), &client);
  if (client.right != surface_.Width() || client.bottom != surface_.Height())
    stale_ = true;
  if (stale_)
    Render();
  return surface_;
}

void TXPanel::Render() {
  // The brush goes first: it was made from the surface about to change.
  childBrush_.reset();
  RECT client{};
  ::GetClientRect(Handle(), &client);
  surface_.SetSize(client.right, client.bottom);
  stale_ = false;
  const int width = surface_.Width();
  const navmenu::TPanelBands bands = navmenu::SplitPanelBands(surface_.Height());
  // Row by row, written as they are: nothing below shows through.
  for (int y = 0; y < bands.GradientHeight; ++y)
    surface_.FillPixels(RECT{0, y, width, y + 1},
                        navmenu::RampColor(color1_, color2_, y, bands.GradientHeight));
  surface_.FillPixels(RECT{0, bands.FlatTop, width, bands.FlatTop + bands.FlatHeight}, color2_);
  if (picture_ && picture_->Handle() != nullptr) {
    Gdiplus::DllExports::GdipSetCompositingMode(surface_.Graphics(),
                                                Gdiplus::CompositingModeSourceOver);
    Gdiplus::DllExports::GdipSetSmoothingMode(surface_.Graphics(), Gdiplus::SmoothingModeAntiAlias);
    surface_.SetAlpha(kPictureAlpha);
    const int w = picture_->Width();
    const int h = picture_->Height();
    surface_.DrawBitmap(RECT{width - w, surface_.Height() - h, width, surface_.Height()}, *picture_,
                        picture_->BoundsRect());
  }
  ::GdiFlush();
  childBrush_.reset(
      ::CreatePatternBrush(static_cast<HBITMAP>(::GetCurrentObject(surface_.DC(), OBJ_BITMAP))));
}

void TXPanel::Paint(HDC dc) {
  const TGdipDIB& surface = Rendered();
  surface.CopyToDC(dc, surface.BoundsRect(), surface.BoundsRect());
}

LRESULT TXPanel::ChildBackground(HDC dc, HWND child) {
  Rendered();
  RECT place{};
  ::GetWindowRect(child, &place);
  ::MapWindowPoints(nullptr, Handle(), reinterpret_cast<POINT*>(&place), 2);
  // The brush's pattern starts at the panel's corner, not the child's.
  ::SetBrushOrgEx(dc, -place.left, -place.top, nullptr);
  ::SetBkMode(dc, TRANSPARENT);
  return reinterpret_cast<LRESULT>(childBrush_.get());
}

LRESULT TXPanel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = ::BeginPaint(Handle(), &ps);
      Paint(dc);
      ::EndPaint(Handle(), &ps);
      return 0;
    }
    case WM_PRINTCLIENT:
      Paint(reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_SIZE:
      Invalidate();
      return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      return ChildBackground(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    // The page's controls belong to the dialog: their news goes there.
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_DRAWITEM:
      return ::SendMessageW(::GetParent(Handle()), message, wParam, lParam);
    default:
      return Default(message, wParam, lParam);
  }
}

}  // namespace qv::win
