// The dock window's animations: each timer tick asks its state machine what
// changed and carries that out on the windows.
#include "core/dock/dock_bounds.h"
#include "win/app/dock_window.h"

namespace qv::win {

// Reads the panel window's position, which stands for the whole dock in the slide calculations.
int TfrmKelvDock::LayerTop() const {
  RECT r;
  ::GetWindowRect(layerWindow_->Handle(), &r);
  return r.top;
}

// Both windows get the panel window's left edge and the same top, so icons and panel stay aligned.
// Size, stacking order and focus are left alone.
void TfrmKelvDock::MoveDockTo(int top) {
  RECT r;
  ::GetWindowRect(layerWindow_->Handle(), &r);
  UINT flags = SWP_NOACTIVATE | SWP_NOSIZE | SWP_NOZORDER;
  ::SetWindowPos(layerWindow_->Handle(), nullptr, r.left, top, 0, 0, flags);
  ::SetWindowPos(Handle(), nullptr, r.left, top, 0, 0, flags);
}

// Carries out one step of the panel slide. The parts are independent: a step may change the timer,
// the position, the visibility or several of these. Hiding comes last, after any move, so the
// windows are already in their final place when they vanish.
void TfrmKelvDock::ApplyPanelStep(const PanelStep& step) {
  if (step.Timer == PanelTimer::Stop)
    timers_.Stop(DockTimer::PanelSlide);
  if (step.Timer == PanelTimer::Start) {
    timers_.Start(DockTimer::PanelSlide, static_cast<UINT>(step.IntervalMs));
  }
  if (step.Top)
    MoveDockTo(*step.Top);
  if (step.Windows == PanelWindows::Hide) {
    ::ShowWindow(Handle(), SW_HIDE);
    ::ShowWindow(layerWindow_->Handle(), SW_HIDE);
  }
}

// Neither window is activated, so the keyboard focus stays with the program the user is working
// in.
void TfrmKelvDock::ShowBothWindows() {
  ::ShowWindow(layerWindow_->Handle(), SW_SHOWNOACTIVATE);
  ::ShowWindow(Handle(), SW_SHOWNOACTIVATE);
  // The icons stand on the panel: the icon window goes on top of the panel
  // window even where the owner change has not reordered them.
  ::SetWindowPos(Handle(), options_.ShowAbove ? HWND_TOPMOST : HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TfrmKelvDock::OnPanelSlideTick() {
  LayoutInput input = MakeLayoutInput(renderContext_);
  ApplyPanelStep(panelSlide_.Tick({LayerTop(), DockShownTop(input), input.ScreenHeight}));
}

void TfrmKelvDock::ApplyZoomTick(const ZoomTick& tick, DockTimer timer) {
  if (tick.StopTimer)
    timers_.Stop(timer);
  switch (tick.Redraw) {
    case ZoomRedraw::RelayoutRepaint:
      Relayout(Recompose::Missing, Repaint::All);
      break;
    // The relayout repaints only what it changed, so all icons are then redrawn explicitly before
    // being presented.
    case ZoomRedraw::RelayoutDrawItemsAndCaption:
      Relayout(Recompose::Missing, Repaint::WhatChanged);
      renderer_->DrawAll();
      PresentIcons();
      break;
    case ZoomRedraw::None:
      break;
  }
}

void TfrmKelvDock::OnEnterZoomTick() {
  ApplyZoomTick(zoom_.EnterTick(), DockTimer::EnterZoom);
}

void TfrmKelvDock::OnLeaveZoomTick() {
  ApplyZoomTick(zoom_.LeaveTick(), DockTimer::LeaveZoom);
}

// The old caption is cleared before the icons are drawn, and the new state is presented after
// them, so one tick reaches the screen as one picture.
void TfrmKelvDock::ApplyBounceTick(const BounceTick& tick, DockTimer timer) {
  if (tick.ClearCaptionFirst)
    renderer_->ClearCaption();
  for (TDock* item : tick.ItemsToDraw)
    renderer_->DrawItem(item);
  if (tick.DrawCaptionAndCommit)
    PresentIcons();
  if (tick.StopTimer)
    timers_.Stop(timer);
}

void TfrmKelvDock::OnLaunchBounceTick() {
  ApplyBounceTick(launchBounce_.Tick(), DockTimer::LaunchBounce);
}

void TfrmKelvDock::OnStackBounceTick() {
  ApplyBounceTick(stackBounce_.Tick(), DockTimer::StackBounce);
}

void TfrmKelvDock::StartBounceOf(TDock& item) {
  // An empty result means no bounce was started for this item, so no timer is needed.
  auto kind = StartBounce(items_.LaunchList, item);
  if (!kind)
    return;
  if (*kind == BounceKind::Launch) {
    timers_.Start(DockTimer::LaunchBounce, kLaunchBounceIntervalMs);
  } else {
    timers_.Start(DockTimer::StackBounce, kStackBounceIntervalMs);
  }
}

// Advances the gap for a new icon. When the gap is ready the icon is prepared without being drawn
// and the grow timer takes over, with OnGrowTick drawing it from then on.
void TfrmKelvDock::OnSlotOpeningTick() {
  SlotOpening step = slots_.TickOpening(MakeLayoutInput(renderContext_));
  if (step.StopTimer)
    timers_.Stop(DockTimer::SlotOpening);
  // Read after the possible stop above, so the flag drops in the same tick and the relayout below
  // already sees it.
  renderContext_.AddOrDeleteAnimating = timers_.Running(DockTimer::SlotOpening);
  if (step.PrepareWithoutDraw)
    renderer_->PrepareItem(step.PrepareWithoutDraw, SlotDraw::Later);
  if (step.StartGrowTimer)
    timers_.Start(DockTimer::Grow, kGrowTimerMs);
  if (step.RelayoutRepaint)
    Relayout(Recompose::Missing, Repaint::All);
}

void TfrmKelvDock::OnSlotClosingTick() {
  SlotClosing step = slots_.TickClosing();
  if (step.StopTimer)
    timers_.Stop(DockTimer::SlotClosing);
  renderContext_.AddOrDeleteAnimating = timers_.Running(DockTimer::SlotClosing);
  if (step.RelayoutRepaint)
    Relayout(Recompose::Missing, Repaint::All);
  // An animated deletion is saved here, as DeleteItem leaves the saving to the closing slot.
  if (step.SaveItems)
    SaveDockItems();
}

void TfrmKelvDock::OnGrowTick() {
  IconGrowing step = slots_.TickGrowing();
  if (step.StopTimer)
    timers_.Stop(DockTimer::Grow);
  if (step.PrepareAndDraw) {
    renderer_->PrepareItem(step.PrepareAndDraw, SlotDraw::Now);
    PresentIcons();
  }
}

void TfrmKelvDock::OnSlideTick() {
  SlideTick step = slide_.Tick();
  if (step.StopTimer)
    timers_.Stop(DockTimer::Slide);
  // Erased before the icon is drawn, since erasing afterwards could wipe part of it; a single
  // commit then shows both changes together.
  if (step.EraseColumnOf)
    renderer_->EraseColumnOf(step.EraseColumnOf);
  if (step.ItemToDraw)
    renderer_->DrawItem(step.ItemToDraw);
  renderer_->CommitIcons();
}

}  // namespace qv::win
