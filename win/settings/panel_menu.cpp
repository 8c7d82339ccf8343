#include "win/settings/panel_menu.h"

#include <windowsx.h>

#include "win/graphics/gdip_bitmap.h"

namespace qv::win {

namespace {
constexpr wchar_t kClassName[] = L"TXPanelMenu";
constexpr UINT_PTR kSlideTimer = 1;
constexpr UINT kSlideInterval = 50;
constexpr UINT kArrowInterval = 30;
// Posted by the drag picture once it is home: it cannot be freed from inside
// its own timer.
constexpr UINT kDragArrived = WM_APP + 1;
}  // namespace

TXPanelMenu::TXPanelMenu() {
  model_.ScrollBarWidth = Skiner().Elements[TXSkiner::kScrollTrack].Width;
  model_.UpArrowHeight = Skiner().Elements[TXSkiner::kScrollUp].Height;
  model_.DownArrowHeight = Skiner().Elements[TXSkiner::kScrollDown].Height;
}

TXPanelMenu::~TXPanelMenu() {
  dragWindow_.reset();
  model_.Clear();
}

bool TXPanelMenu::Create(HWND parent, const RECT& bounds, int controlId) {
  model_.SetSize(bounds.right - bounds.left, bounds.bottom - bounds.top);
  if (!CreateHandle({kClassName, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS, 0,
                     bounds, parent}))
    return false;
  ::SetWindowLongPtrW(Handle(), GWLP_ID, controlId);
  return true;
}

TXPanelGroup* TXPanelMenu::AddGroup(std::string caption) {
  TXPanelGroup& group = model_.AddGroup();
  group.Caption = std::move(caption);
  return &group;
}

TXPanelItem* TXPanelMenu::AddItem(TXPanelGroup* group, std::string caption, std::string name,
                                  std::shared_ptr<TGdipBitmap> picture) {
  if (group == nullptr)
    return nullptr;
  TXPanelItem& item = model_.AddItem(*group);
  item.Caption = std::move(caption);
  item.Name = std::move(name);
  item.Picture = std::move(picture);
  return &item;
}

void TXPanelMenu::DeleteItem(TXPanelItem* item) {
  if (item != nullptr)
    model_.DeleteItem(*item);
}

void TXPanelMenu::DeleteGroup(TXPanelGroup* group) {
  if (group != nullptr)
    model_.DeleteGroup(*group);
}

void TXPanelMenu::Clear() {
  model_.Clear();
}

void TXPanelMenu::SetGroupCaption(TXPanelGroup* group, std::string caption) {
  if (group == nullptr)
    return;
  group->Caption = std::move(caption);
  Repaint();
}

void TXPanelMenu::SetItemCaption(TXPanelItem* item, std::string caption) {
  if (item == nullptr)
    return;
  item->Caption = std::move(caption);
  Repaint();
}

void TXPanelMenu::SetExpanded(TXPanelGroup* group, bool expanded) {
  if (group != nullptr)
    model_.SetExpanded(*group, expanded);
}

void TXPanelMenu::SelectItem(TXPanelItem* item) {
  model_.SelectItem(item);
}

const std::string& TXPanelMenu::ItemName(const TXPanelItem* item) const {
  static const std::string none;
  return item != nullptr ? item->Name : none;
}

void TXPanelMenu::SetShowBorders(bool on) {
  model_.ShowBorders = on;
  model_.SetSize(model_.Width(), model_.Height());
}

RECT TXPanelMenu::ItemClientRect(const TXPanelItem& item) const {
  const Rect r = model_.ItemRect(item);
  const int offset = model_.ScrollOffset();
  return RECT{r.Left, r.Top - offset, r.Right, r.Bottom - offset};
}

void TXPanelMenu::Repaint() {
  if (Handle() != nullptr)
    ::InvalidateRect(Handle(), nullptr, FALSE);
}

void TXPanelMenu::ClickItem(TXPanelItem& item) {
  if (OnClickItem)
    OnClickItem(item);
}

void TXPanelMenu::ClickGroup(TXPanelGroup& group) {
  if (OnClickGroup)
    OnClickGroup(group);
}

void TXPanelMenu::StartArrowTimer(TXPanelGroup& group) {
  if (Handle() != nullptr)
    ::SetTimer(Handle(), static_cast<UINT_PTR>(group.TimerID), kArrowInterval, nullptr);
}

void TXPanelMenu::StopArrowTimer(TXPanelGroup& group) {
  if (Handle() != nullptr)
    ::KillTimer(Handle(), static_cast<UINT_PTR>(group.TimerID));
}

void TXPanelMenu::StartSlideTimer() {
  if (Handle() != nullptr)
    ::SetTimer(Handle(), kSlideTimer, kSlideInterval, nullptr);
}

void TXPanelMenu::StopSlideTimer() {
  if (Handle() != nullptr)
    ::KillTimer(Handle(), kSlideTimer);
}

void TXPanelMenu::OnTimer(UINT_PTR id) {
  if (id == kSlideTimer) {
    model_.TickSlide();
    return;
  }
  for (TXPanelGroup& group : model_.Groups())
    if (group.Animating && static_cast<UINT_PTR>(group.TimerID) == id) {
      model_.TickArrow(group);
      return;
    }
  // A timer whose group has gone.
  ::KillTimer(Handle(), id);
}

void TXPanelMenu::OnMouseDown(int x, int y) {
  ::SetFocus(Handle());
  ::SetCapture(Handle());
  model_.MouseDown(x, y);
}

void TXPanelMenu::OnMouseMove(int x, int y) {
  const navmenu::TDragStart start = model_.MouseMove(x, y);
  if (start.Item != nullptr)
    StartDrag(start, x, y);
  if (!dragWindow_)
    return;
  POINT pointer{x, y};
  ::ClientToScreen(Handle(), &pointer);
  dragWindow_->FollowPointer(pointer.x, pointer.y);
  UpdateDragHome();
}

void TXPanelMenu::OnMouseUp(int x, int y) {
  if (::GetCapture() == Handle())
    ::ReleaseCapture();
  if (!model_.MouseUp(x, y))
    return;
  if (dragWindow_ && !dragWindow_->Returning()) {
    UpdateDragHome();
    dragWindow_->ReturnHome();
  }
  if (!dragWindow_ || !dragWindow_->Returning()) {
    dragWindow_.reset();
    model_.EndDrag();
  }
}

void TXPanelMenu::StartDrag(const navmenu::TDragStart& start, int x, int y) {
  POINT at{x + start.OffsetX, y + start.OffsetY};
  ::ClientToScreen(Handle(), &at);
  POINT pointer{x, y};
  ::ClientToScreen(Handle(), &pointer);
  dragWindow_ = std::make_unique<TXDragWindow>();
  HWND self = Handle();
  dragWindow_->OnArrived = [self] { ::PostMessageW(self, kDragArrived, 0, 0); };
  dragWindow_->ShowAt(at.x, at.y, DragPicture(*start.Item), pointer);
}

void TXPanelMenu::UpdateDragHome() {
  if (!dragWindow_ || model_.DragItem() == nullptr)
    return;
  const navmenu::TMenuPoint home = model_.DragHome();
  POINT screen{home.X, home.Y};
  ::ClientToScreen(Handle(), &screen);
  dragWindow_->SetHomePoint(screen);
}

bool TXPanelMenu::OnKey(WPARAM key) {
  switch (key) {
    case VK_DOWN:
      model_.Key(navmenu::TMenuKey::Down);
      return true;
    case VK_UP:
      model_.Key(navmenu::TMenuKey::Up);
      return true;
    case VK_LEFT:
      model_.Key(navmenu::TMenuKey::Left);
      return true;
    case VK_RIGHT:
      model_.Key(navmenu::TMenuKey::Right);
      return true;
    default:
      return false;
  }
}

void TXPanelMenu::Paint(HDC dc) {
  PaintTo(buffer_);
  buffer_.CopyToDC(dc, buffer_.BoundsRect(), buffer_.BoundsRect());
  // Keyboard users need to see where the arrows will act.
  if (::GetFocus() == Handle() && SelectedItem() != nullptr && model_.DragItem() == nullptr) {
    RECT focus = ItemClientRect(*SelectedItem());
    ::InflateRect(&focus, -1, -1);
    ::SetTextColor(dc, RGB(255, 255, 255));
    ::SetBkColor(dc, RGB(0, 0, 0));
    ::DrawFocusRect(dc, &focus);
  }
}

LRESULT TXPanelMenu::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const int x = GET_X_LPARAM(lParam);
  const int y = GET_Y_LPARAM(lParam);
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
      model_.SetSize(LOWORD(lParam), HIWORD(lParam));
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      Repaint();
      return 0;
    case WM_LBUTTONDOWN:
      OnMouseDown(x, y);
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove(x, y);
      return 0;
    case WM_LBUTTONUP:
      OnMouseUp(x, y);
      return 0;
    case WM_MOUSEWHEEL:
      model_.Wheel(GET_WHEEL_DELTA_WPARAM(wParam));
      return 0;
    case WM_KEYDOWN:
      if (OnKey(wParam))
        return 0;
      break;
    case WM_TIMER:
      OnTimer(wParam);
      return 0;
    case kDragArrived:
      dragWindow_.reset();
      model_.EndDrag();
      return 0;
    default:
      break;
  }
  return Default(message, wParam, lParam);
}

}  // namespace qv::win
