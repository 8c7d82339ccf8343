// Program windows minimized into the dock: the hook library's report, the
// item that stands for the window, and the way back.
#include <string>

#include "core/dock/geometry.h"
#include "core/skins/skin_elements.h"
#include "win/app/dock_window.h"
#include "win/common/utf.h"
#include "win/dock/picture_ops.h"
#include "win/hook/minmax_request.h"
#include "win/minimize/hidden_windows.h"
#include "win/minimize/minmax_window.h"
#include "win/shell/shell_icons.h"

namespace qv::win {
namespace {

// Turns minimize and restore reports about other programs' windows into dock items. A minimize
// report creates a form for the window, hands it to a new item with a blank picture and sends the
// window to that item's slot; when the form reports completion, the picture is drawn with the
// program's icon on it. Clicking the item sends the window back, and the item is removed once the
// form reports it restored or vanished. The item owns the form, so deleting the item ends both.
constexpr int kTitleChars = 255;
constexpr int kBadgeSize = 24;
constexpr int kBadgeInset = 28;
constexpr int kBadgeSource = 32;

std::string WindowTitle(HWND window) {
  wchar_t title[kTitleChars + 1] = {};
  const int length = ::GetWindowTextW(window, title, kTitleChars + 1);
  // Longer titles are cut to 255 characters; a length of zero gives an empty caption.
  return Narrow(std::wstring_view(title, length > 0 ? static_cast<size_t>(length) : 0));
}

// Gives null for items that hold no minimized window, which is how the searches below skip
// ordinary icons.
TfrmMinMax* FormOf(const TDock& item) {
  return dynamic_cast<TfrmMinMax*>(item.MinMaxWindow.get());
}

// The program's class icon in the item's bottom right corner. The icon
// belongs to the program's class, so it is read, never destroyed.
void DrawBadge(Gdiplus::GpGraphics* graphics, const TGdipBitmap& image, HWND window) {
  const auto icon = reinterpret_cast<HICON>(::GetClassLongPtrW(window, GCLP_HICON));
  if (icon == nullptr)
    return;
  const GdipBitmapOwner badge = IconToGdipBitmap(icon);
  if (!badge)
    return;
  // On a picture 128 wide the badge starts at 100 and ends at 124, leaving a margin of 4.
  Gdiplus::DllExports::GdipDrawImageRectRectI(
      graphics, badge.get(), image.Width() - kBadgeInset, image.Height() - kBadgeInset, kBadgeSize,
      kBadgeSize, 0, 0, kBadgeSource, kBadgeSource, Gdiplus::UnitPixel, nullptr, nullptr, nullptr);
}

}  // namespace

// Returns 1 when the dock takes the report and 0 when it declines it. A repeated minimize report
// for a window already held is accepted but creates no second item.
LRESULT TfrmKelvDock::OnMinMaxRequest(WPARAM wParam, LPARAM lParam) {
  HWND window = reinterpret_cast<HWND>(wParam);
  const MinMaxReport report = lParam == 0 ? MinMaxReport::Minimize : MinMaxReport::Restore;
  if (!IsForeignTopLevelWindow(window, report) || !options_.MinimizeIntoDock)
    return 0;
  if (report == MinMaxReport::Restore)
    RestoredElsewhere(window);
  else if (MinimizedItemOf(window) == nullptr)
    MinimizeIntoDock(window);
  return 1;
}

void TfrmKelvDock::MinimizeIntoDock(HWND window) {
  InstallHiddenWindowGuards();
  if (!hiddenPopup_)
    hiddenPopup_ = CreateHiddenPopupWindow();
  TfrmMinMax::Setup setup{window, options_.MinimizeEffect,
                          [this] { return options_.MinWindowStepCount; }, hiddenPopup_.get()};
  TfrmMinMax::Events events;
  events.OnMinimized = [this](TfrmMinMax& form) { MinimizeDone(form); };
  events.OnRestored = [this](TfrmMinMax& form) { RemoveMinimizedItemLater(form); };
  events.OnVanished = [this](TfrmMinMax& form) { RemoveMinimizedItemLater(form); };
  auto form = std::make_unique<TfrmMinMax>(std::move(setup), std::move(events));
  // Nothing has been added to the dock yet, so a failed creation leaves no empty slot behind.
  if (!form->Create())
    return;
  // Moving the owning pointer into the item does not move the form, so this reference stays valid.
  TfrmMinMax& held = *form;
  TDock* item = items_.AppendItem(ItemKind::Normal);
  item->Caption = WindowTitle(window);
  item->MinMaxWindow = std::move(form);
  const int size = options_.EnableMagnification ? options_.LargeIconSize : state_.IconSize;
  item->Image = BlankPicture(size, size);
  // The new item gets its place before the slot is measured as the window's destination.
  Relayout(Recompose::Missing, Repaint::All);
  held.Minimize(SlotOnScreen(*item));
}

// Only the vertical offset is added, as the dock's x coordinates serve as screen coordinates
// unchanged. A slot top of 40 in a window at 900 becomes 940.
RECT TfrmKelvDock::SlotOnScreen(const TDock& item) const {
  const Rect slot = ItemRect(item, items_, MakeLayoutInput(renderContext_), state_.PanelLeft);
  const int top = WindowTop();
  return RECT{slot.Left, slot.Top + top, slot.Right, slot.Bottom + top};
}

TDock* TfrmKelvDock::MinimizedItemOf(HWND window) const {
  for (TDock* item = items_.First(); item != nullptr; item = item->Next) {
    const TfrmMinMax* form = FormOf(*item);
    if (form != nullptr && form->TargetWindow() == window)
      return item;
  }
  return nullptr;
}

TDock* TfrmKelvDock::ItemHolding(const TfrmMinMax& form) const {
  for (TDock* item = items_.First(); item != nullptr; item = item->Next) {
    if (FormOf(*item) == &form)
      return item;
  }
  return nullptr;
}

void TfrmKelvDock::MinimizeDone(TfrmMinMax& form) {
  TDock* item = ItemHolding(form);
  if (item == nullptr)
    return;
  if (!form.HasCapture())
    item->Image = itemEnvironment_->SkinImageCopy(static_cast<int>(SkinElement::Unknow));
  if (!item->Image)
    return;
  const GdipGraphicsOwner graphics = OpenGraphics(*item->Image);
  // The capture's image is upright already: no flip.
  if (form.HasCapture())
    DrawWhole(graphics.get(), form.Capture().BitsImage(), item->Image->BoundsRect(), nullptr);
  // Drawn after the capture, which would otherwise cover it.
  DrawBadge(graphics.get(), *item->Image, form.TargetWindow());
  renderer_->PrepareItem(item, SlotDraw::Now);
  PresentIcons();
}

void TfrmKelvDock::RestoreMinimizedWindow(TDock& item) {
  TfrmMinMax* form = FormOf(item);
  if (form == nullptr)
    return;
  // The icon is blanked at its old size before the window sets off, so the picture does not stay
  // in the slot meanwhile.
  if (item.Image)
    item.Image = BlankPicture(item.Image->Width(), item.Image->Height());
  renderer_->ClearCaption();
  renderer_->PrepareItem(&item, SlotDraw::Now);
  renderer_->CommitIcons();
  form->Restore(SlotOnScreen(item));
}

// Called from the form's own events. Deleting the item at once would destroy the form while it is
// still running, so the removal is queued. The queued step looks the form up by address and does
// nothing if no item holds it any more.
void TfrmKelvDock::RemoveMinimizedItemLater(TfrmMinMax& form) {
  TfrmMinMax* done = &form;
  uiQueue_.Post([this, done] {
    if (TDock* item = ItemHolding(*done))
      DeleteItem(*item, DeleteMode::AtOnce);
  });
}

// The window came back without the dock's help, so no restore is run: the form returns the owner
// and shows the window, then the item goes. No form event is in progress here, so the deletion
// need not be queued.
void TfrmKelvDock::RestoredElsewhere(HWND window) {
  TDock* item = MinimizedItemOf(window);
  if (item == nullptr)
    return;
  TfrmMinMax* form = FormOf(*item);
  form->GiveOwnerBack();
  form->ShowAgain();
  DeleteItem(*item, DeleteMode::AtOnce);
}

}  // namespace qv::win
