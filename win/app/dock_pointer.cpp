// The dock window's pointer handling: hook reports, presses and releases on
// the icons and the panel, reordering, resizing and dragging icons off.
#include <functional>

#include "core/config/text_keys.h"
#include "core/pointer/drag_off.h"
#include "core/pointer/hover.h"
#include "core/pointer/pointer_report.h"
#include "core/pointer/press.h"
#include "core/pointer/resize.h"
#include "core/pointer/shortcut_name.h"
#include "core/dock/dock_bounds.h"
#include "win/app/dock_window.h"
#include "win/dragdrop/file_drag.h"
#include "win/launch/click.h"
#include "win/menu/popup_windows.h"
#include "win/shell/base_name.h"
#include "win/shell/drag_shortcut.h"

namespace qv::win {
namespace {

// Routes pointer input for the icon window and the panel window to the dock's state machines and
// carries out what they return. Folded pointer reports drive hovering, resizing, auto-hide and
// dragging off; button messages start and end presses, and a release becomes a click, a dropped
// reorder or the end of a resize. The window code keeps to timers, drawing, capture and saving,
// while items_, state_ and pointerState_ hold what lasts between messages. Coordinates arrive as
// screen or client points that differ only in y, by the window's top.
constexpr UINT kPreviewWaitMs = 800;
// Shorter than the preview wait, so when one press starts both, the stack timer is due first.
constexpr UINT kStackWaitMs = 600;

// Mouse messages pack signed 16-bit coordinates.
PointerPoint ClientPointOf(LPARAM lParam) {
  // While the mouse is captured the pointer can be outside the window. The signed cast keeps
  // 0xFFF6 as -10 instead of 65526.
  return {static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
}

// Whether the magnification moved from one icon to another that is not its
// direct neighbour, so the neighbourhood repaint would miss icons.
bool JumpedPastNeighbours(const TDock* from, const TDock* to) {
  if (from == nullptr || to == nullptr || from == to)
    return false;
  // With icons A, B, C in order, going from A to B is no jump, while A to C is.
  return to != from->Next && to != from->Prev;
}

}  // namespace

int TfrmKelvDock::WindowTop() const {
  RECT r;
  ::GetWindowRect(Handle(), &r);
  return r.top;
}

// Handles the latest pointer position, if there is a new one. The facts are gathered first, the
// route is decided from them in one call, and the actions follow in a fixed order.
void TfrmKelvDock::OnPointerFrame() {
  POINT point;
  if (!pointer_.Take(point))
    return;
  LayoutInput live = MakeLayoutInput(renderContext_);
  PointerPoint screen{point.x, point.y};
  int top = WindowTop();
  dragWindow_->Follow(point.x, point.y - top);

  ReportFacts facts;
  facts.DockWindowVisible = ::IsWindowVisible(Handle()) != FALSE;
  facts.GlideRunning = glide_.Running();
  facts.LeaveFadeRunning = timers_.Running(DockTimer::LeaveZoom);
  facts.DockMenuShown = DockMenuShown();
  facts.EditorVisible = editorOpen_;
  facts.Stacks = StacksOpen();
  PointerRoute route = RoutePointerReport(items_, state_, options_, live, facts, screen);
  // Applied before the actions, because hovering and resizing read the state it changes.
  ApplyRouteState(state_, route);

  // The dock is brought to its shown position before any hover or resize step works with it.
  if (route.ShowAtOnce) {
    ApplyPanelStep(panelSlide_.ShowAtOnce(DockShownTop(live)));
    if (route.MakeWindowsVisible)
      ShowBothWindows();
  }
  if (route.Action == BandAction::ResizeStep)
    ResizeStepTo(screen);
  if (route.Action == BandAction::Hover)
    Hover({point.x, point.y - top}, screen);
  if (!route.OverDock)
    cursor_ = PointerCursor::Default;
  if (route.ArmAutoHide)
    ApplyPanelStep(panelSlide_.ArmAutoHide(options_.PanelHideIn));
  if (route.DragOff)
    DragOff(screen);
  // Leave is asked only when the route wants the fade, and a false answer leaves the timers alone.
  // The enter timer is stopped so that the two zooms do not run against each other.
  if (route.StartLeaveFade && zoom_.Leave()) {
    timers_.Stop(DockTimer::EnterZoom);
    timers_.Start(DockTimer::LeaveZoom, kLeaveDockIntervalMs);
  }
}

void TfrmKelvDock::Hover(PointerPoint client, PointerPoint screen) {
  // Handed to ProcessHover for a slide that has to be settled: the settled icon is drawn in place
  // and the column of the moving one is erased.
  auto settle = [this](TDock& settled, TDock& moving) {
    renderer_->DrawItem(&settled);
    renderer_->EraseColumnOf(&moving);
    renderer_->CommitIcons();
  };
  // Kept because ProcessHover may change HoverItem, and the jump test below needs the old one.
  const TDock* before = items_.Refs.HoverItem;
  HoverOutcome o = ProcessHover(items_, state_, pointerState_, MakeLayoutInput(renderContext_),
                                client, StacksOpen(), settle);
  // A docklet hears of the move even when the rest of the hover step is skipped.
  if (o.Docklet != nullptr)
    DockletMouseMove(*o.Docklet, client);
  if (o.Step == HoverStep::Skipped)
    return;
  cursor_ = o.Cursor;
  // With no target only the cursor changes.
  if (o.Step == HoverStep::NoTarget)
    return;
  if (o.StopLongPress)
    StopLongPressTimers();
  // The relayout comes first, then the drag window is positioned before it is given the icon, so
  // it does not show at an old place. The normal hover drawing is left out for this report.
  if (o.Step == HoverStep::DragStarted) {
    Relayout(Recompose::Missing, Repaint::All);
    dragWindow_->PlaceCentredOn(*o.DraggedItem, {screen.X, screen.Y}, {client.X, client.Y});
    dragWindow_->ShowItem(*o.DraggedItem);
    return;
  }
  if (o.HoverChanged)
    renderer_->ClearCaption();
  // The icon that was the drop target and the dragged one are both redrawn, then committed
  // together.
  if (o.FormerDropTarget) {
    renderer_->DrawItem(o.FormerDropTarget);
    renderer_->DrawItem(items_.Refs.DragItem);
    renderer_->CommitIcons();
  }
  // Mirrors the leave case in OnPointerFrame: the leave timer stops before the enter timer starts.
  if (o.EnteredDock) {
    zoom_.Enter();
    timers_.Stop(DockTimer::LeaveZoom);
    timers_.Start(DockTimer::EnterZoom, kEnterDockIntervalMs);
  }
  if (o.Reordered)
    timers_.Start(DockTimer::Slide, kSlideIntervalMs);
  if (o.RepaintNeighbours) {
    // Reports are folded to one per frame, so the pointer can cross several
    // icons between two of them; the icons it left behind must shrink too.
    if (JumpedPastNeighbours(before, items_.Refs.HoverItem)) {
      renderer_->RepaintAll();
    } else {
      renderer_->RepaintNeighbours(items_.Refs.HoverItem);
    }
  }
  if (o.Step == HoverStep::Hovered)
    PresentIcons();
}

// Follows the pointer during a resize. The new sizes live in memory only; the release saves them.
void TfrmKelvDock::ResizeStepTo(PointerPoint screen) {
  LayoutInput live = MakeLayoutInput(renderContext_);
  auto step = ResizeStep(live, pointerState_.ResizeAnchor, screen);
  if (!step)
    return;
  ApplyResizeStep(*step, screen, options_, state_, pointerState_);
  const Rect& b = step->WindowBounds;
  UINT flags = SWP_NOACTIVATE | SWP_NOZORDER;
  ::SetWindowPos(layerWindow_->Handle(), nullptr, b.Left, b.Top, b.Width(), b.Height(), flags);
  ::SetWindowPos(Handle(), nullptr, b.Left, b.Top, b.Width(), b.Height(), flags);
  // The drawing surface takes the new size before the relayout repaints onto it.
  renderer_->Resize(b.Width(), b.Height());
  Relayout(Recompose::Missing, Repaint::All);
}

void TfrmKelvDock::StopLongPressTimers() {
  timers_.Stop(DockTimer::StackWait);
  timers_.Stop(DockTimer::PreviewWait);
}

// Ends the press and takes the icon out of the dock, either with the poof or as a shortcut file
// given to the shell. Timers and capture are released even when the plan names no item.
void TfrmKelvDock::DragOff(PointerPoint screen) {
  StopLongPressTimers();
  timers_.Stop(DockTimer::Slide);
  DragOffPlan plan =
      BeginDragOff(items_, state_, options_.UsePoof ? DragOffStyle::Poof : DragOffStyle::Shortcut);
  // The press is over for the dock; this is no lost capture to clean up.
  ReleaseCaptureQuietly();
  if (!plan.Item)
    return;
  if (plan.Kind == DragOffKind::Poof) {
    POINT client{screen.X, screen.Y - WindowTop()};
    // The drag window may not have been shown yet, in which case it is placed and filled now. With
    // the pointer at y 950 and the window top at 900, the client y is 50.
    if (!dragWindow_->Shown()) {
      dragWindow_->PlaceCentredOn(*plan.Item, {screen.X, screen.Y}, client);
      dragWindow_->ShowItem(*plan.Item);
    }
    // The drag window lets go of the item before the deletion, so it keeps no pointer to something
    // about to be freed.
    dragWindow_->ForgetItem();
    // The drag window takes over the held button, so the poof plays where it
    // is released.
    ::PostMessageW(dragWindow_->Handle(), WM_LBUTTONDOWN, 0, 0);
    DeleteItem(*plan.Item, DeleteMode::Animated);
    return;
  }
  dragWindow_->HideWindow();
  // Owns the temporary shortcut, which has to outlive the drag because the shell works from its
  // path.
  std::optional<TDragShortcut> link;
  if (plan.Kind == DragOffKind::Shortcut)
    link = TDragShortcut::Make(DragShortcutFolder(), plan.Item->Cmd, DragShortcutName(*plan.Item));
  // The dock is laid out again before the shell drag starts, so it is up to date while the drag
  // runs.
  Relayout(Recompose::Missing, Repaint::All);
  if (link) {
    DragFileOut(link->Path());
    // The shell has copied or linked the file by now.
    link.reset();
  }
  // Reset only once the drag has returned, whether or not there was a shortcut to drag.
  state_.ShellDragging = false;
}

// The name the shell shows for an icon dragged off without the poof; always
// one valid file-name component.
std::string TfrmKelvDock::DragShortcutName(const TDock& item) const {
  SpecialPlaceNames names{services_.languages.GetText(TextId::MyComputer),
                          services_.languages.GetText(TextId::Trash),
                          services_.languages.GetText(TextId::ControlPanel)};
  return ShortcutName(item, ExtractBaseName(item.Cmd), names);
}

// Takes an item off the dock, either at once or by closing its slot over several ticks. Everything
// that may still point to it, namely the drag window, open stacks, watching and the icon worker,
// is detached first. After a deletion at once the item must not be used again.
void TfrmKelvDock::DeleteItem(TDock& item, DeleteMode mode) {
  // A second request for the item whose slot is already closing does nothing.
  if (&item == items_.Refs.DeletingItem)
    return;
  if (dragWindow_->ShownItem() == &item)
    dragWindow_->ForgetItem();
  FinishStacksOf(item);
  {
    // An item on its way out gets no more thumbnails, although it stays in
    // the list while its slot closes.
    const TIconWorker::PauseScope paused(worker_);
    StopWatching(item);
    worker_.WithdrawItem(&item);
  }
  DeleteStart start = addDelete_.DeleteItem(item, mode, MakeLayoutInput(renderContext_));
  // The deletion may cut short an icon still being added, or complete an earlier deletion. Each is
  // laid out and its timer stopped before this item's own outcome is handled.
  if (start.AddingCut) {
    timers_.Stop(DockTimer::SlotOpening);
    Relayout(Recompose::Missing, Repaint::WhatChanged);
  }
  if (start.EarlierDeletionFinished) {
    timers_.Stop(DockTimer::SlotClosing);
    Relayout(Recompose::Missing, Repaint::WhatChanged);
    SaveDockItems();
  }
  switch (start.Outcome) {
    // Nothing is saved yet; OnSlotClosingTick does that when the slot has closed.
    case DeleteOutcome::Animating:
      timers_.Start(DockTimer::SlotClosing, kDeletingTimerMs);
      renderContext_.AddOrDeleteAnimating = true;
      break;
    case DeleteOutcome::Freed:
      Relayout(Recompose::Missing, Repaint::All);
      SaveDockItems();
      break;
    // Leaves before the sound, as nothing was deleted.
    case DeleteOutcome::Ignored:
      return;
  }
  services_.sounds.Play("OnDeleteItem");
}

// Handles the three buttons on the icon window. Open menus are hidden first, which also clears the
// old menu target before a right press picks a new one.
void TfrmKelvDock::OnMouseDown(UINT message, LPARAM lParam) {
  PointerPoint client = ClientPointOf(lParam);
  POINT screenPoint;
  ::GetCursorPos(&screenPoint);
  PointerPoint screen{screenPoint.x, screenPoint.y};
  LayoutInput base = MakeLayoutInput(renderContext_);
  HideAllMenus();
  if (message == WM_MBUTTONDOWN) {
    // A middle press during a drag cancels it: the returned icon is drawn in the dock again and
    // the drag window disappears.
    if (TDock* dragged = PressMiddle(items_, state_)) {
      renderer_->PrepareItem(dragged, SlotDraw::Now);
      PresentIcons();
      dragWindow_->HideWindow();
    }
    StopLongPressTimers();
    return;
  }
  if (message == WM_RBUTTONDOWN) {
    cursor_ = PointerCursor::Default;
    RECT w;
    ::GetWindowRect(Handle(), &w);
    MenuRequest menu =
        PressRight(items_, state_, base, client, screen, Rect{w.left, w.top, w.right, w.bottom});
    // The target is redrawn before the menu opens. Without a target the menu opens for the bare
    // panel.
    if (menu.Target != nullptr) {
      renderer_->DrawItem(menu.Target);
      renderer_->CommitIcons();
    }
    PopupDockMenu(menu.At);
    return;
  }
  // A press keeps the mouse until its release, so a drop over another
  // window still ends the drag here.
  ::SetCapture(Handle());
  LeftPressOutcome o =
      PressLeft(items_, state_, pointerState_, base, client, screen, cursor_, StackPressQueries());
  // Other results, such as the start of a resize, need no icon redrawn and no long-press timer.
  if (o.Result != LeftPress::Pressed)
    return;
  renderer_->DrawItem(o.Item);
  PresentIcons();
  if (o.StartPreviewWait)
    timers_.Start(DockTimer::PreviewWait, kPreviewWaitMs);
  if (o.RestartStackWait)
    timers_.Start(DockTimer::StackWait, kStackWaitMs);
}

// ReleaseCapture makes Windows report the lost capture before it returns. The flag lets
// OnCaptureLost tell this deliberate release from one forced by another window.
void TfrmKelvDock::ReleaseCaptureQuietly() {
  releasingCapture_ = true;
  ::ReleaseCapture();
  releasingCapture_ = false;
}

void TfrmKelvDock::OnMouseUp(LPARAM lParam) {
  ReleaseCaptureQuietly();
  LeftReleaseOutcome o = ReleaseLeft(items_, state_, MakeLayoutInput(renderContext_),
                                     ClientPointOf(lParam), WindowTop());
  switch (o.Result) {
    case LeftRelease::ResizeEnded:
      // ResizeStepTo changed the options in memory only, so they are saved here, and everything is
      // composed afresh for the final size.
      SaveDockOptions();
      Relayout(Recompose::All, Repaint::All);
      return;
    case LeftRelease::ReorderDropped:
      DropReorder(o);
      return;
    default:
      break;
  }
  // Stopped before the click, so a long-press action cannot still fire after the button is up.
  StopLongPressTimers();
  if (o.Result == LeftRelease::Click)
    Click(*o.Item);
  if (o.Result == LeftRelease::Cancelled) {
    renderer_->PrepareItem(o.Item, SlotDraw::Now);
    PresentIcons();
  }
}

// Lets the dragged icon glide from where it was released to its new slot. The order is saved at
// once, without waiting for the landing.
void TfrmKelvDock::DropReorder(const LeftReleaseOutcome& o) {
  RECT from;
  ::GetWindowRect(dragWindow_->Handle(), &from);
  dragWindow_->BeginGlide({o.GlideTo.X, o.GlideTo.Y});
  glide_.Start({from.left, from.top}, {o.GlideTo.X, o.GlideTo.Y});
  if (o.SlideStopped)
    timers_.Stop(DockTimer::Slide);
  Relayout(Recompose::Missing, Repaint::All);
  SaveDockItems();
  timers_.Start(DockTimer::Glide, kGlideIntervalMs);
}

void TfrmKelvDock::OnGlideTick() {
  GlideTick tick = glide_.Tick();
  switch (tick.Outcome) {
    case GlideOutcome::Moved:
      dragWindow_->MoveTo(tick.WindowPos.X, tick.WindowPos.Y);
      break;
    // The icon is drawn and presented in the dock before the drag window ends its glide, so it
    // does not blink out between the two.
    case GlideOutcome::Landed:
      dragWindow_->ForgetItem();
      dragWindow_->MoveTo(tick.WindowPos.X, tick.WindowPos.Y);
      renderer_->DrawItem(tick.ItemToDraw);
      PresentIcons();
      dragWindow_->EndGlide();
      timers_.Stop(DockTimer::Glide);
      break;
    case GlideOutcome::Idle:
      timers_.Stop(DockTimer::Glide);
      break;
  }
}

// Losing the mouse in the middle of a press (another window took it, a
// system dialog) ends a reorder or a resize as a release would.
void TfrmKelvDock::OnCaptureLost() {
  // Ignores the dock's own releases and losses with no button held; otherwise the release would be
  // handled twice.
  if (releasingCapture_ || !state_.ButtonDown)
    return;
  POINT p;
  ::GetCursorPos(&p);
  ::ScreenToClient(Handle(), &p);
  // Packed as a mouse message would pack them, so ClientPointOf restores negative coordinates too.
  OnMouseUp(MAKELPARAM(p.x, p.y));
}

namespace {

// What a click asks of the dock window beyond launching.
class DockClickHooks : public ClickHooks {
 public:
  DockClickHooks(std::function<void(TDock&)> toggleStack, std::function<void(TDock&)> restoreWindow,
                 std::function<BounceRequest(TDock&)> clickDocklet, TTaskInformer& tasks)
      : toggleStack_(std::move(toggleStack)),
        restoreWindow_(std::move(restoreWindow)),
        clickDocklet_(std::move(clickDocklet)),
        tasks_(tasks) {}
  BounceRequest ClickDocklet(TDock& item) override { return clickDocklet_(item); }
  void ToggleStack(TDock& item) override { toggleStack_(item); }
  void RestoreMinimizedWindow(TDock& item) override { restoreWindow_(item); }
  void NoteLaunch(const std::string& cmd) override { tasks_.NoteLaunch(cmd); }
  std::optional<DWORD> RunningProcessOf(const std::string& cmd) override {
    return tasks_.ProcessOf(cmd);
  }

 private:
  std::function<void(TDock&)> toggleStack_;
  std::function<void(TDock&)> restoreWindow_;
  std::function<BounceRequest(TDock&)> clickDocklet_;
  // Not owned. The hooks object lives only for the duration of one Click call, and the dock's
  // informer outlives it.
  TTaskInformer& tasks_;
};

}  // namespace

// Lets ClickOn decide what the click means and reach back into the dock through the hooks, then
// starts the bounce timer and redraws as the outcome asks.
void TfrmKelvDock::Click(TDock& item) {
  DockClickHooks hooks([this](TDock& stack) { ToggleStack(stack); },
                       [this](TDock& minimized) { RestoreMinimizedWindow(minimized); },
                       [this](TDock& docklet) { return ClickDocklet(docklet); }, tasks_);
  ClickContext context{Handle(), ClickIconModeFrom(options_.OnClickIcon)};
  ClickOutcome o = ClickOn(item, items_.LaunchList, context, hooks);
  if (o.Feedback == Bounce::Started) {
    timers_.Start(DockTimer::LaunchBounce, kLaunchBounceIntervalMs);
  }
  if (o.Redraw == ClickRedraw::None)
    return;
  // A plain redraw uses the picture already prepared; PreparedItem has it prepared again first.
  if (o.Redraw == ClickRedraw::Item)
    renderer_->DrawItem(&item);
  if (o.Redraw == ClickRedraw::PreparedItem)
    renderer_->PrepareItem(&item, SlotDraw::Now);
  PresentIcons();
}

// Covers the bare panel, where no icon is involved: a right press opens the menu without a target,
// and a left press can start a resize.
void TfrmKelvDock::OnLayerMouse(UINT message, WPARAM, LPARAM lParam) {
  PointerPoint client = ClientPointOf(lParam);
  POINT screenPoint;
  ::GetCursorPos(&screenPoint);
  if (message == WM_RBUTTONDOWN) {
    HideAllMenus();
    // Set after the menus are hidden and before the popup, whose preparation reads it.
    items_.Refs.MenuTarget = nullptr;
    PopupDockMenu({screenPoint.x, screenPoint.y});
  } else if (message == WM_LBUTTONDOWN) {
    HideAllMenus();
    ::SetCapture(layerWindow_->Handle());
    // The capture is on the panel window, so the matching release arrives here and not in
    // OnMouseUp.
    PressLayerLeft(items_, state_, pointerState_, MakeLayoutInput(renderContext_), client,
                   {screenPoint.x, screenPoint.y}, cursor_);
  } else if (message == WM_LBUTTONUP) {
    ReleaseCaptureQuietly();
    // False when the press had not started a resize, so a plain click on the panel saves nothing.
    if (EndResize(state_)) {
      SaveDockOptions();
      Relayout(Recompose::All, Repaint::All);
    }
  }
}

void TfrmKelvDock::OnSetCursor() {
  ::SetCursor(::LoadCursorW(nullptr, cursor_ == PointerCursor::Resize ? IDC_SIZENS : IDC_ARROW));
}

}  // namespace qv::win
