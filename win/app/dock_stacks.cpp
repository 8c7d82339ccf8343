// The dock window's side of the stack windows: opening and closing them
// from the dock item, the watch over closing windows, activation and
// dimming, closing on focus loss, and letting go of entries and items.
#include <algorithm>

#include "core/config/languages.h"
#include "core/config/text_keys.h"
#include "core/dock/geometry.h"
#include "core/stacks/stack_window_setup.h"
#include "win/app/dock_window.h"
#include "win/launch/shell_open.h"
#include "win/menu/popup_windows.h"
#include "win/shell/foreground.h"

namespace qv::win {
namespace {

constexpr UINT kStackSpyMs = 30;

}  // namespace

// An empty stack is only redrawn, a menu view goes to ShowStackMenu, and a window view flips on
// StackOpen. That flag decides, not StackWindow, which can still point to a closing window while
// the flag is already false.
void TfrmKelvDock::ToggleStack(TDock& item) {
  if (item.StackItems.empty()) {
    renderer_->PrepareItem(&item, SlotDraw::Now);
    renderer_->DrawCaption();
    PresentIcons();
    return;
  }
  if (item.StackShow == kStackViewMenu) {
    ShowStackMenu(item);
    return;
  }
  if (item.StackOpen) {
    CloseStackFromDock(item);
  } else {
    // The window shows the entries in the stack's order as of now.
    itemEnvironment_->SortStack(item);
    OpenStackWindow(item);
    ActivateStack(&item, KeepDockFocus::No);
  }
  renderer_->ClearCaption();
  renderer_->PrepareItem(&item, SlotDraw::Now);
  PresentIcons();
}

void TfrmKelvDock::OpenStackWindow(TDock& item) {
  if (!renderer_->Hooks.PlaceStackWindow)
    renderer_->Hooks.PlaceStackWindow = [](TfrmStack& window) { window.PlaceWindow(); };
  StackWindowHost& host = *this;
  auto window =
      std::make_unique<TfrmStack>(host, item, CopyStackSetup(item, options_, state_.IconSize));
  // On failure the local pointer frees the window, and the item keeps the state it had.
  if (!window->Create())
    return;
  // The reference stays good after the move: the vector owns the window through a pointer, so
  // growing it moves no window.
  TfrmStack& opened = *window;
  stackWindows_.push_back(std::move(window));
  // A window of this item may still be hiding; the item now shows the new one.
  item.StackOpen = true;
  item.StackWindow = &opened;
  opened.OpenStack();
}

// Marks the item closed at once, while the window may take several ticks to finish. OnStackSpyTick
// lets go of it when it is neither busy nor in a call.
void TfrmKelvDock::CloseStackFromDock(TDock& item) {
  item.StackOpen = false;
  if (item.StackWindow == nullptr)
    return;
  item.StackWindow->CloseStack();
  WatchClosingStack(item, *item.StackWindow);
}

void TfrmKelvDock::WatchClosingStack(TDock& item, TfrmStack& window) {
  stackQueue_.Watch(item, window);
  // Starting a running timer would begin its 30 ms anew, so closings in quick succession could
  // hold the tick back.
  if (!timers_.Running(DockTimer::StackSpy))
    timers_.Start(DockTimer::StackSpy, kStackSpyMs);
}

void TfrmKelvDock::ShowItemAgain(TDock& item) {
  renderer_->PrepareItem(&item, SlotDraw::Now);
  Relayout(Recompose::Missing, Repaint::All);
}

void TfrmKelvDock::OnStackSpyTick() {
  FreeDoneStackWindows();
  const auto finished = stackQueue_.TakeFinished(
      [](const TfrmStack& window) { return window.Busy() || window.InCall(); });
  for (const QueuedStack& q : finished) {
    // Copied out now, because the window they are read from is destroyed further down, before
    // either is used.
    const uint8_t alpha = q.Window->WindowAlpha();
    const std::optional<StackLaunch> launch = q.Window->Refs().LaunchEntry;
    ForgetStackWindow(*q.Item, *q.Window);
    ShowItemAgain(*q.Item);
    ForceForegroundWindow(layerWindow_->Handle());
    ForceForegroundWindow(Handle());
    std::erase_if(stackWindows_, [&](const auto& w) { return w.get() == q.Window; });
    if (alpha == kActiveStackAlpha)
      ActivateStack(nullptr, KeepDockFocus::Yes);
    if (launch)
      ShellOpen(Handle(), launch->Cmd, launch->Arguments, launch->WorkDir);
  }
  // Closing windows and windows waiting to be freed share this timer, so it stops only when both
  // lists are empty.
  if (stackQueue_.Empty() && stacksToFree_.empty())
    timers_.Stop(DockTimer::StackSpy);
}

// Holding the button on a dimmed stack's item brings that stack forward.
void TfrmKelvDock::OnStackWaitTick() {
  // A timer set with SetTimer repeats until it is killed; stopping it here makes the wait fire
  // once.
  timers_.Stop(DockTimer::StackWait);
  TDock* item = items_.Refs.PressedItem;
  items_.Refs.PressedItem = nullptr;
  state_.ButtonDown = false;
  ReleaseCaptureQuietly();
  if (item == nullptr)
    return;
  renderer_->PrepareItem(item, SlotDraw::Now);
  PresentIcons();
  if (item->StackOpen)
    ActivateStack(item, KeepDockFocus::Yes);
}

void TfrmKelvDock::ActivateStack(TDock* item, KeepDockFocus keep) {
  const StackActivation activation = ActivateStacks(items_.First(), item);
  for (const StackAlpha& change : activation.Alphas)
    change.Item->StackWindow->SetWindowAlpha(change.Alpha);
  if (activation.Foreground != nullptr)
    ::SetForegroundWindow(activation.Foreground->StackWindow->Handle());
  // Comes last, so that with Yes the dock asks for the foreground after the stack just brought
  // forward.
  if (keep == KeepDockFocus::Yes)
    GiveDockFocus();
}

// Once a stack has come to the front, the dock's own focus is long gone: a
// click elsewhere is seen as the stack's loss, and it closes the stacks just
// the same.
void TfrmKelvDock::StackFocusLost(HWND receiving) {
  ::PostMessageW(Handle(), WM_KILLFOCUS, reinterpret_cast<WPARAM>(receiving), 0);
}

void TfrmKelvDock::CloseStacksOnFocusLoss(HWND receiving) {
  POINT cursor{};
  ::GetCursorPos(&cursor);
  if (IsPopupWindow(::WindowFromPoint(cursor)))
    return;
  if (!state_.StackCloseAllowed || !options_.HideStacks || shutDown_ || IsStackWindow(receiving))
    return;
  // The preview and the caption label are the stacks' own.
  if ((preview_ && receiving == preview_->Handle()) ||
      (hotText_ && receiving == hotText_->Handle()))
    return;
  bool closed = false;
  for (TDock* item = items_.First(); item != nullptr; item = item->Next) {
    if (!item->IsStack || !item->StackOpen || item->StackWindow == nullptr)
      continue;
    TfrmStack& window = *item->StackWindow;
    // A stack still opening closes as soon as it is open.
    window.CloseWhenShown();
    // A window busy opening is left to the request above: CloseWhenShownDue closes it later, with
    // the same redraw and watch.
    if (window.Busy())
      continue;
    CloseStackFromDock(*item);
    renderer_->PrepareItem(item, SlotDraw::Now);
    closed = true;
  }
  if (closed)
    PresentIcons();
}

void TfrmKelvDock::FinishStacksOf(TDock& item) {
  if (item.StackOpen && item.StackWindow != nullptr)
    CloseStackFromDock(item);
  item.StackOpen = false;
  // Takes back what CloseStackFromDock may just have queued, so that no later tick touches an item
  // that is gone.
  stackQueue_.TakeItem(item);
  // Every window is checked, not just StackWindow, since an older one of this item may still be
  // hiding. FreeStackWindowLater only notes the window and erases nothing from this vector, which
  // keeps the loop valid.
  for (auto& window : stackWindows_) {
    if (&window->Dock() != &item)
      continue;
    const std::optional<StackLaunch> launch = window->Refs().LaunchEntry;
    window->Vanish();
    ForgetStackWindow(item, *window);
    FreeStackWindowLater(*window);
    // What was clicked before the item went still starts.
    if (launch)
      ShellOpen(Handle(), launch->Cmd, launch->Arguments, launch->WorkDir);
  }
  item.StackWindow = nullptr;
}

// Never freed inside its own call: the window may be the one whose handler
// (or whose menu's click) brought us here, or one running a shell drag.
void TfrmKelvDock::FreeStackWindowLater(TfrmStack& window) {
  // A window noted twice would be freed at the first entry and then asked InCall through a
  // dangling pointer at the second.
  if (std::find(stacksToFree_.begin(), stacksToFree_.end(), &window) == stacksToFree_.end())
    stacksToFree_.push_back(&window);
  if (!timers_.Running(DockTimer::StackSpy))
    timers_.Start(DockTimer::StackSpy, kStackSpyMs);
}

void TfrmKelvDock::FreeDoneStackWindows() {
  std::erase_if(stacksToFree_, [this](TfrmStack* done) {
    if (done->InCall())
      return false;
    std::erase_if(stackWindows_, [&](const auto& w) { return w.get() == done; });
    return true;
  });
}

void TfrmKelvDock::FreeAllStackWindows() {
  // The raw pointers go first, from the items, the queue and the waiting list; the vector that
  // owns the windows is emptied last.
  for (TDock* item = items_.First(); item != nullptr; item = item->Next)
    item->StackWindow = nullptr;
  stackQueue_ = TStackQueue();
  stacksToFree_.clear();
  stackWindows_.clear();
}

OpenStacks TfrmKelvDock::StacksOpen() const {
  return AnyStackOpen(items_.First()) ? OpenStacks::Some : OpenStacks::None;
}

bool TfrmKelvDock::IsStackWindow(HWND window) const {
  // WM_KILLFOCUS can carry null, which must not match a stack whose handle is null.
  return window != nullptr && std::any_of(stackWindows_.begin(), stackWindows_.end(),
                                          [&](const auto& w) { return w->Handle() == window; });
}

PressQueries TfrmKelvDock::StackPressQueries() const {
  PressQueries queries;
  // A stack, or an item with a DockletIndex of 0 or more, is refused before Previewable is asked.
  // The cast is needed because that method isn't const while this one is.
  queries.Previewable = [this](const TDock& item) {
    return !item.IsStack && item.DockletIndex < 0 &&
           const_cast<TfrmKelvDock*>(this)->Previewable(item.Cmd);
  };
  queries.StackWindowBusy = [](const TDock& item) {
    return item.StackWindow != nullptr && item.StackWindow->Busy();
  };
  queries.StackWindowDimmed = [](const TDock& item) {
    return item.StackWindow != nullptr && item.StackWindow->WindowAlpha() != kActiveStackAlpha;
  };
  return queries;
}

StackAnchor TfrmKelvDock::AnchorOf(const TDock& item) {
  StackAnchor anchor;
  anchor.Slot = ItemRect(item, items_, MakeLayoutInput(renderContext_), state_.PanelLeft);
  anchor.DockTop = WindowTop();
  anchor.ScreenWidth = ::GetSystemMetrics(SM_CXSCREEN);
  return anchor;
}

// Unlike CloseStackFromDock, this doesn't call CloseStack and only watches the window. A launch
// noted in the window starts from OnStackSpyTick, after the window has been freed.
void TfrmKelvDock::EntryChosen(TfrmStack& window) {
  TDock& item = window.Dock();
  item.StackOpen = false;
  WatchClosingStack(item, window);
  renderer_->PrepareItem(&item, SlotDraw::Now);
  PresentIcons();
}

void TfrmKelvDock::CloseWhenShownDue(TfrmStack& window) {
  TDock& item = window.Dock();
  item.StackOpen = false;
  renderer_->PrepareItem(&item, SlotDraw::Now);
  PresentIcons();
  window.CloseStack();
  WatchClosingStack(item, window);
}

void TfrmKelvDock::StackHidden(TfrmStack& /*window*/) {
  GiveDockFocus();
}

void TfrmKelvDock::EntryFreeing(TDock& item, const TStack& entry) {
  {
    // The pause covers only the withdrawal and ends with this block, before the windows are told
    // of the entry.
    const TIconWorker::PauseScope paused(worker_);
    worker_.Withdraw(&item, &entry);
  }
  for (auto& window : stackWindows_) {
    if (&window->Dock() == &item)
      window->EntryFreeing(entry);
  }
}

void TfrmKelvDock::EntriesChanged(TDock& item) {
  SaveDockItems();
  renderer_->PrepareItem(&item, SlotDraw::Now);
  PresentIcons();
}

// No closing is watched here: the item forgets the window at once, and the window, which may be
// the caller, is freed by a later tick.
void TfrmKelvDock::StackEmptied(TfrmStack& window) {
  TDock& item = window.Dock();
  ForgetStackWindow(item, window);
  item.StackOpen = false;
  Relayout(Recompose::Missing, Repaint::All);
  GiveDockFocus();
  FreeStackWindowLater(window);
}

void TfrmKelvDock::GiveDockFocus() {
  ::SetForegroundWindow(Handle());
}

std::string TfrmKelvDock::Text(int textId) {
  return services_.languages.GetText(static_cast<TextId>(textId));
}

void TfrmKelvDock::PlayStackSound(const char* event) {
  services_.sounds.Play(event);
}

}  // namespace qv::win
