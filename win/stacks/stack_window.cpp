/*
 * Opens, animates, places and hides one stack's window and finds the entry under a point.
 * OpenStack settles the view, lays the window out and starts the show timer, whose ticks advance
 * anim_ and redraw; CloseStack swaps it for the hide timer, whose last tick hides the window and
 * tells the host. The entries live in the dock item's list, and refs_ holds bare pointers into it,
 * so EntryFreeing, EntriesRefilled and Vanish must let go of them whenever that list changes or
 * the item goes.
 */
#include "win/stacks/stack_window.h"

#include <algorithm>
#include <utility>

#include "core/stacks/stack_window_place.h"
#include "win/dock/layered_commit.h"
#include "win/graphics/gdip_bitmap.h"
#include "win/stacks/hover_caption_window.h"

namespace qv {

TfrmStack::TfrmStack(StackWindowHost& host, TDock& item, StackWindowSetup setup)
    : host_(host), dock_(item), setup_(std::move(setup)) {}

TfrmStack::~TfrmStack() {
  if (TfrmHotText* label = host_.HoverCaption())
    label->ForgetOwner(*this);
  if (Handle() != nullptr) {
    ::KillTimer(Handle(), TimerShow);
    ::KillTimer(Handle(), TimerHide);
  }
}

bool TfrmStack::Create() {
  if (!CreateHandle({.className = L"TfrmStack",
                     .caption = L"",
                     .style = WS_POPUP,
                     .exStyle = WS_EX_LAYERED | WS_EX_TOOLWINDOW,
                     .bounds = RECT{0, 0, 1, 1},
                     .owner = nullptr})) {
    return false;
  }
  ::SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
  BuildMenu();
  return true;
}

bool TfrmStack::EntryVisible(int32_t index) const {
  return view_ == StackView::Grid || FanEntryVisible(fan_, index);
}

// Splicing relinks the list node without copying it, so the entry keeps its address and pointers
// in refs_ stay valid. Without an open-folder entry the order is left alone.
void TfrmStack::MoveOpenFolderEntry(bool toFront) {
  auto& entries = dock_.StackItems;
  auto it =
      std::find_if(entries.begin(), entries.end(), [](const TStack& e) { return e.IsOpenFolder; });
  if (it == entries.end())
    return;
  entries.splice(toFront ? entries.begin() : entries.end(), entries, it);
}

void TfrmStack::OpenStack() {
  const auto count = dock_.StackItems.size();
  if (count == 0)
    return;
  // The view comes first because the animation's step count, the entry order and the layout all
  // depend on it.
  view_ = ResolveView(setup_.RequestedView, count, setup_.MaxFanItems);
  anim_ = StackAnimation(StepsOf(setup_, view_));
  if (view_ == StackView::Fan && setup_.FolderStack)
    MoveOpenFolderEntry(true);
  LayoutWindow();
  refs_ = {};
  hotLevel_ = 0;
  hotMoveStep_ = 8;
  anim_.Open();
  // This has to follow LayoutWindow, which gives each entry a new blank DisplayImage and would
  // discard anything drawn earlier.
  for (TStack& entry : dock_.StackItems)
    BuildEntryImage(entry);
  RenderAll(false);
  ::ShowWindow(Handle(), SW_SHOW);
  ::SetForegroundWindow(Handle());
  visible_ = true;
  ::SetTimer(Handle(), TimerShow, kStepMs, nullptr);
  host_.PlayStackSound("OnStackOpen");
}

void TfrmStack::CloseStack() {
  // The test order matters: a hidden window never reaches anim_.Close(), which changes the
  // animation's state and can itself refuse.
  if (!visible_ || !anim_.Close())
    return;
  refs_.LaunchEntry.reset();
  ::KillTimer(Handle(), TimerShow);
  StopTimers(StackEntryTimer::HotMove | StackEntryTimer::HotShow);
  refs_.HotEntry = nullptr;
  refs_.CaptionEntry = nullptr;
  HideHoverCaption();
  ::SetTimer(Handle(), TimerHide, kStepMs, nullptr);
  if (windowAlpha_ == kActiveStackAlpha)
    ::SetForegroundWindow(Handle());
  host_.PlayStackSound("OnStackHide");
}

void TfrmStack::LayoutWindow() {
  const int32_t n = static_cast<int32_t>(dock_.StackItems.size());
  const StackAnchor anchor = host_.AnchorOf(dock_);
  dockGap_ = StackDockGap(anchor.Slot);
  // The font is set before the grid is shaped, because the grid's measurements include the height
  // of a line of text.
  Surface.SetFont("arial", 8, 1);
  if (view_ == StackView::Grid) {
    grid_ = MakeGridShape(n, setup_.GridIconSize, Surface.TextHeight("W"), dockGap_);
    size_ = grid_.Window;
  } else {
    drawHitMap_ = false;
    fan_ = FanShape{n,        setup_.FolderStack, setup_.MaxFanItems, setup_.FanItemSize,
                    dockGap_, setup_.IconSize};
    size_ = FanWindowSize(fan_);
    hitMap_.Reset(size_.Width, size_.Height);
  }
  // Entry pictures are square. In a fan they get 10 pixels more than the item size, so a
  // FanItemSize of 48 gives 58 by 58.
  const int32_t side = view_ == StackView::Grid ? setup_.GridIconSize : setup_.FanItemSize + 10;
  for (TStack& entry : dock_.StackItems)
    entry.DisplayImage = NewBlankBitmap(side, side);
  PlaceWindow();
  Surface.SetSize(size_.Width, size_.Height);
  Surface.SetFont("arial", 8, 1);
}

// Can run alone when the slot moves: it reuses size_ and dockGap_ from the last LayoutWindow. A
// new grid shape needs this call after it, since EdgeShift is filled in here.
void TfrmStack::PlaceWindow() {
  const StackAnchor anchor = host_.AnchorOf(dock_);
  const StackPlacement p = PlaceStackWindow(view_, size_, anchor.Slot, anchor.DockTop, dockGap_,
                                            setup_.FanItemSize, anchor.ScreenWidth);
  grid_.EdgeShift = p.EdgeShift;
  ::SetWindowPos(Handle(), nullptr, p.Left, p.Top, size_.Width, size_.Height,
                 SWP_NOACTIVATE | SWP_NOZORDER);
}

// Black, with an opacity taken from the fade table for the current animation step and the window's
// alpha. The hover code clears pixels with the same colour.
Argb TfrmStack::PanelColour() const {
  return ComposeArgb(GridPanelOpacity(setup_.GridFadeTable.data(),
                                      static_cast<int32_t>(setup_.GridFadeTable.size()),
                                      anim_.Step(), windowAlpha_),
                     0, 0, 0);
}

bool TfrmStack::Present() {
  if (Handle() == nullptr || Surface.DC() == nullptr)
    return false;
  ::GdiFlush();
  // GDI may still hold batched drawing, so it is flushed before the surface's bits are read. The
  // window's present corner is passed back, so only its content and size can change.
  RECT r{};
  ::GetWindowRect(Handle(), &r);
  POINT place{r.left, r.top};
  SIZE size{Surface.Width(), Surface.Height()};
  POINT source{0, 0};
  BLENDFUNCTION blend = win::DockBlend();
  return ::UpdateLayeredWindow(Handle(), nullptr, &place, &size, Surface.DC(), &source, 0, &blend,
                               ULW_ALPHA) != FALSE;
}

void TfrmStack::SetWindowAlpha(uint8_t alpha) {
  if (alpha == windowAlpha_)
    return;
  windowAlpha_ = alpha;
  // While the animation runs nothing is drawn here, because its next tick renders anyway.
  if (anim_.FullyShown())
    RenderAll(view_ == StackView::Fan);
}

void TfrmStack::OnShowTick() {
  const ShowTick tick = anim_.TickShow();
  if (tick == ShowTick::Idle) {
    ::KillTimer(Handle(), TimerShow);
    return;
  }
  // Any result but Stepped ends the opening, so the timer stops and the dock gets the focus back,
  // also when a close is waiting.
  if (tick != ShowTick::Stepped) {
    ::KillTimer(Handle(), TimerShow);
    host_.GiveDockFocus();
  }
  if (tick == ShowTick::ShownThenClose) {
    host_.CloseWhenShownDue(*this);
    return;
  }
  RenderAll(false);
}

void TfrmStack::OnHideTick() {
  const HideTick tick = anim_.TickHide();
  if (tick == HideTick::Stepped) {
    RenderAll(false);
    return;
  }
  ::KillTimer(Handle(), TimerHide);
  if (tick == HideTick::Idle)
    return;
  // Undoes the move made by OpenStack, so the list again has the open-folder entry last, where a
  // fill puts it.
  if (view_ == StackView::Fan && setup_.FolderStack)
    MoveOpenFolderEntry(false);
  FreeDisplayImages();
  ::ShowWindow(Handle(), SW_HIDE);
  visible_ = false;
  // Called last, when the images are gone and visible_ is already false.
  host_.StackHidden(*this);
}

void TfrmStack::FreeDisplayImages() {
  for (TStack& entry : dock_.StackItems)
    entry.DisplayImage.reset();
}

void TfrmStack::Vanish() {
  ::KillTimer(Handle(), TimerShow);
  ::KillTimer(Handle(), TimerHide);
  ::KillTimer(Handle(), TimerHotText);
  if (TfrmHotText* label = host_.HoverCaption())
    label->ForgetOwner(*this);
  StopTimers(StackEntryTimer::HotMove | StackEntryTimer::HotShow);
  if (::GetCapture() == Handle())
    ::ReleaseCapture();
  if (popupMenu_)
    popupMenu_->Hide();
  refs_.ForgetAll();
  // A finished hide has already restored the order and freed the images, so both steps run only
  // while visible_ is set. It stays set during the hide animation and is cleared below, after its
  // last use.
  if (visible_ && view_ == StackView::Fan && setup_.FolderStack)
    MoveOpenFolderEntry(false);
  if (visible_)
    FreeDisplayImages();
  anim_.Vanish();
  ::ShowWindow(Handle(), SW_HIDE);
  visible_ = false;
}

void TfrmStack::EntryFreeing(const TStack& entry) {
  // This window's timers serve its single pressed entry only; a press on a
  // freed entry just ends.
  if (refs_.PressedEntry == &entry) {
    mouseIsDown_ = false;
    if (::GetCapture() == Handle())
      ::ReleaseCapture();
  }
  // Forget drops the references to this entry and returns the timers that served them, so no later
  // tick works on a freed entry.
  StopTimers(refs_.Forget(entry));
}

// Takes a set of flags: HotMove | HotShow stops two timers and leaves the caption label alone.
// HotShow must be stopped through here, because FollowHover and EndHover read hotShowRunning_ to
// learn whether a fade is under way.
void TfrmStack::StopTimers(StackEntryTimer timers) {
  if (Has(timers, StackEntryTimer::HotMove))
    ::KillTimer(Handle(), TimerHotStackMove);
  if (Has(timers, StackEntryTimer::HotShow)) {
    ::KillTimer(Handle(), TimerHotStackShow);
    hotShowRunning_ = false;
  }
  if (Has(timers, StackEntryTimer::HotText))
    HideHoverCaption();
  if (Has(timers, StackEntryTimer::PreviewWait))
    ::KillTimer(Handle(), WaitForPreviewTimer);
}

void TfrmStack::EntriesRefilled() {
  // Comes before the visibility test, since even a hidden window must not keep pointers to
  // replaced entries.
  StopTimers(refs_.ForgetAll());
  if (!visible_ || dock_.StackItems.empty())
    return;
  LayoutWindow();
  // The fill put the open-folder entry last; an open fan shows it first.
  if (view_ == StackView::Fan && setup_.FolderStack)
    MoveOpenFolderEntry(true);
  // LayoutWindow left the new entries with blank images, so they have to be built as well as
  // drawn.
  RenderAll(true);
}

void TfrmStack::EntryPictureChanged(const TStack& entry) {
  if (!visible_)
    return;
  for (TStack& e : dock_.StackItems) {
    // Entries are matched by address, so a picture for an entry outside this stack changes
    // nothing.
    if (&e == &entry) {
      BuildEntryImage(e);
      RenderAll(false);
      return;
    }
  }
}

int32_t TfrmStack::IndexOf(const TStack* entry) const {
  int32_t i = 0;
  for (const TStack& e : dock_.StackItems) {
    if (&e == entry)
      return i;
    ++i;
  }
  return -1;
}

// Counts the index down along the list: for 2, the test sees 2, 1, 0 and returns the third entry.
// A negative index or one past the end gives null, so a miss from a lookup can be passed straight
// in.
TStack* TfrmStack::EntryAtIndex(int32_t index) {
  if (index < 0)
    return nullptr;
  for (TStack& e : dock_.StackItems) {
    if (index-- == 0)
      return &e;
  }
  return nullptr;
}

Rect TfrmStack::EntryRect(int32_t index) const {
  if (view_ == StackView::Grid)
    return GridEntryRect(grid_, index, anim_.Step(), anim_.Steps());
  return FanEntryRect(fan_, size_, index, anim_.Step(), anim_.Steps());
}

TStack* TfrmStack::EntryAt(int x, int y) {
  // A fan is looked up by pixel in the hit map, whereas a grid takes the first cell rectangle
  // containing the point. Those rectangles follow the animation step, so hits match the cells
  // while they move.
  if (view_ == StackView::Fan)
    return EntryAtIndex(EntryOfHit(hitMap_.At(x, y), fan_.Entries));
  const int32_t n = static_cast<int32_t>(dock_.StackItems.size());
  for (int32_t i = 0; i < n; ++i) {
    if (EntryRect(i).Contains(x, y))
      return EntryAtIndex(i);
  }
  return nullptr;
}

}  // namespace qv
