#include "win/app/dock_window.h"

#include "core/stacks/add_stack_block.h"
#include "win/trash/recycle_folders.h"
#include "win/menu/popup_windows.h"

namespace qv::win {
namespace {

constexpr UINT kHookRearmMs = 120000;
constexpr UINT kTrashCheckMs = 500;
// The windows are this much taller than a magnified icon: room for the
// bounce, the caption bubble and the reflection.
constexpr int kHeadroom = 155;

}  // namespace

TfrmKelvDock::~TfrmKelvDock() {
  Shutdown();
}

bool TfrmKelvDock::Create(HWND owner) {
  if (!CreateHandle({.className = L"TfrmKelvDock",
                     .caption = L"Quorvane Dock",
                     .style = WS_POPUP,
                     .exStyle = WS_EX_TOOLWINDOW,
                     .bounds = {0, 0, 0, 0},
                     .owner = owner})) {
    return false;
  }
  timers_.Attach(Handle());
  pointer_.Attach(Handle(), static_cast<UINT_PTR>(DockTimer::PointerFrame));
  // However an item goes (deleted, poofed, restored, dropped by a load
  // error, reloaded), its thumbnails go with it before its pictures do.
  items_.SetFreeListener(&worker_);
  return true;
}

void TfrmKelvDock::LoadDockOptions() {
  options_ = LoadOptions(services_.settings).Options;
  state_.IconSize = options_.ConfiguredIconSize;
}

bool TfrmKelvDock::ChooseLanguage() {
  std::string wanted = services_.settings.ReadString("language", "english");
  return ChooseStartupLanguage(services_.languages, programFolder_ + "Languages\\", wanted) ==
         LanguageChoice::Chosen;
}

RECT TfrmKelvDock::StartupBounds() const {
  int width = ::GetSystemMetrics(SM_CXSCREEN);
  int screenHeight = ::GetSystemMetrics(SM_CYSCREEN);
  int height = options_.LargeIconSize + kHeadroom;
  int top = screenHeight - options_.LargeIconSize - options_.PanelOffset - kHeadroom;
  return {0, top, width, top + height};
}

bool TfrmKelvDock::CreateLayerWindow() {
  layerWindow_ = std::make_unique<TfrmWndLayer>(Handle(), *this);
  return layerWindow_->Create(StartupBounds());
}

void TfrmKelvDock::PlaceTopmost(HWND window) const {
  ::SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
}

// The icon window lies exactly over the panel window and is owned by it, so
// it always stays directly above it.
void TfrmKelvDock::AdoptDockWindowStyle() {
  HWND dock = Handle();
  ::SetWindowLongPtrW(dock, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(layerWindow_->Handle()));
  ::SetWindowLongPtrW(dock, GWL_EXSTYLE, WS_EX_LAYERED | WS_EX_TOOLWINDOW);
  ::SetWindowLongPtrW(dock, GWL_STYLE, WS_POPUP);
  RECT r = StartupBounds();
  ::SetWindowPos(dock, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOACTIVATE | SWP_NOZORDER | SWP_FRAMECHANGED);
  if (options_.ShowAbove)
    PlaceTopmost(dock);
}

void TfrmKelvDock::ArmHook() {
  hook_.Arm(Handle());
  timers_.Start(DockTimer::HookRearm, kHookRearmMs);
  FollowTrash();
}

void TfrmKelvDock::FollowTrash() {
  if (!HoldsTrashItem(items_) || trashWatch_.Running() || timers_.Running(DockTimer::TrashCheck)) {
    return;
  }
  if (trashWatch_.Start(RecycleBinFolders(), [this] { OnRecycleBinChanged(); })) {
    // The watch tells only of changes: the state at start is asked once.
    CheckTrash();
    return;
  }
  timers_.Start(DockTimer::TrashCheck, kTrashCheckMs);
}

void TfrmKelvDock::OnRecycleBinChanged() {
  if (trashCheckPosted_.exchange(true))
    return;
  uiQueue_.Post([this] {
    // Cleared before asking: a change from now on posts another check.
    trashCheckPosted_ = false;
    if (trashWatch_.Lost()) {
      trashWatch_.Stop();
      timers_.Start(DockTimer::TrashCheck, kTrashCheckMs);
    }
    CheckTrash();
  });
}

// Also told, late, when the panel window lost the focus. Focus moving
// between the two windows of the dock (a right click on an icon after one on
// the panel) is no loss: the menu that click opened must stay.
void TfrmKelvDock::OnFocusLost(HWND receiving) {
  if (receiving == Handle() || (layerWindow_ && receiving == layerWindow_->Handle()))
    return;
  // The menu goes with the focus, unless the focus went to the menu.
  HideAllMenusOnFocusLoss();
  CloseStacksOnFocusLoss(receiving);
}

bool TfrmKelvDock::CreateMoveWindow() {
  dragWindow_ = std::make_unique<TfrmMove>(
      services_.skins, [this] { return TransMoveItemOpacity(services_.settings); });
  return dragWindow_->Create(Handle());
}

void TfrmKelvDock::ShowDock() {
  // The dock starts below the screen edge and rises into view.
  ApplyPanelStep(panelSlide_.SlideIn(::GetSystemMetrics(SM_CYSCREEN)));
  ShowBothWindows();
}

void TfrmKelvDock::CheckTrash() {
  // The last Trash item is gone: an idle dock then sleeps.
  if (!HoldsTrashItem(items_)) {
    timers_.Stop(DockTimer::TrashCheck);
    trashWatch_.Stop();
    return;
  }
  TrashUpdate update = trash_.Tick(items_, services_.skins);
  if (update.Change == TrashChange::None)
    return;
  for (TDock* item : update.Items)
    renderer_->PrepareItem(item, SlotDraw::Now);
  PresentIcons();
}

void TfrmKelvDock::OnTimer(UINT_PTR id) {
  using Route = TimerRoute<TfrmKelvDock>;
  static constexpr Route kRoutes[] = {
      {DockTimer::SlotOpening, &TfrmKelvDock::OnSlotOpeningTick},
      {DockTimer::LaunchBounce, &TfrmKelvDock::OnLaunchBounceTick},
      {DockTimer::SlotClosing, &TfrmKelvDock::OnSlotClosingTick},
      {DockTimer::StackBounce, &TfrmKelvDock::OnStackBounceTick},
      {DockTimer::Slide, &TfrmKelvDock::OnSlideTick},
      {DockTimer::TrashCheck, &TfrmKelvDock::CheckTrash},
      {DockTimer::PanelSlide, &TfrmKelvDock::OnPanelSlideTick},
      {DockTimer::Grow, &TfrmKelvDock::OnGrowTick},
      {DockTimer::EnterZoom, &TfrmKelvDock::OnEnterZoomTick},
      {DockTimer::LeaveZoom, &TfrmKelvDock::OnLeaveZoomTick},
      {DockTimer::Glide, &TfrmKelvDock::OnGlideTick},
      {DockTimer::HookRearm, &TfrmKelvDock::OnHookRearmTick},
      {DockTimer::PointerFrame, &TfrmKelvDock::OnPointerFrame},
      {DockTimer::StackSpy, &TfrmKelvDock::OnStackSpyTick},
      {DockTimer::StackWait, &TfrmKelvDock::OnStackWaitTick},
      {DockTimer::TaskPoll, &TfrmKelvDock::OnTaskPollTick},
      {DockTimer::DockletsSave, &TfrmKelvDock::OnDockletsSaveTick},
      {DockTimer::DropLeave, &TfrmKelvDock::OnDropLeaveTick},
      {DockTimer::PreviewWait, &TfrmKelvDock::OnPreviewWaitTick},
      {DockTimer::ItemsSave, &TfrmKelvDock::OnItemsSaveTick},
  };
  RouteTimerTick<TfrmKelvDock>(*this, kRoutes, id);
}

// Hooks can be dropped silently (a hung hook procedure, a desktop switch);
// arming them again keeps the reports coming.
void TfrmKelvDock::OnHookRearmTick() {
  hook_.Disarm();
  hook_.Arm(Handle());
}

void TfrmKelvDock::OnPointerReport(int x, int y) {
  pointer_.Report(x, y);
}

LRESULT TfrmKelvDock::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != 0 && message == hook_.MouseMoveMessage()) {
    // The fade-out after the pointer left runs undisturbed by new reports.
    if (!timers_.Running(DockTimer::LeaveZoom)) {
      OnPointerReport(static_cast<int>(wParam), static_cast<int>(lParam));
      return 0;
    }
    return Default(message, wParam, lParam);
  }
  if (message == TUiQueue::WakeMessage()) {
    uiQueue_.RunPending();
    return 0;
  }
  if (message == TPointerCoalescer::ProcessMessage()) {
    OnPointerFrame();
    return 0;
  }
  if (message != 0 && message == hook_.MinMaxMessage())
    return OnMinMaxRequest(wParam, lParam);
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      OnMouseDown(message, lParam);
      return 0;
    case WM_LBUTTONUP:
      OnMouseUp(lParam);
      return 0;
    case WM_CAPTURECHANGED:
      OnCaptureLost();
      return 0;
    case WM_SETCURSOR:
      OnSetCursor();
      return TRUE;
    case WM_TIMER:
      OnTimer(wParam);
      return 0;
    case kAddStackMessage:
      return OnAddStackMessage(wParam);
    case WM_KILLFOCUS:
      OnFocusLost(reinterpret_cast<HWND>(wParam));
      return Default(message, wParam, lParam);
    case WM_CLOSE:
      ::DestroyWindow(Handle());
      return 0;
    case WM_DESTROY:
      Shutdown();
      ::PostQuitMessage(0);
      return 0;
    default:
      return Default(message, wParam, lParam);
  }
}

void TfrmKelvDock::Shutdown() {
  if (shutDown_)
    return;
  shutDown_ = true;
  // Entries another program added just now are not lost at exit.
  const bool itemsUnsaved = timers_.Running(DockTimer::ItemsSave);
  timers_.StopAll();
  if (itemsUnsaved && !halting_)
    SaveDockItems();
  trashWatch_.Stop();
  // Before the queue closes and the items go; no watcher waits for this
  // thread, so this wait is short.
  StopFolderWatcher();
  // A docklet's own thread must find no renderer behind its calls once the
  // renderer goes.
  DetachDocklets();
  dropTarget_.Revoke();
  // The menus' entries call into this window.
  stackMenu_.reset();
  dockMenu_.reset();
  if (!halting_) {
    hook_.Disarm();
    // Nothing may draw into an item or complete on the UI thread once the
    // items start to go.
    worker_.Shutdown();
    uiQueue_.Close();
    dragWindow_.reset();
    FreeAllStackWindows();
    renderer_.reset();
    layerWindow_.reset();
    items_.LaunchList.Clear();
    items_.FreeAllItems();
    // The plug-ins go after their items: each is told of its instances,
    // last first, then unloaded. What they stored is written last.
    UnloadDocklets();
  }
  hook_.Unload();
}

}  // namespace qv::win
