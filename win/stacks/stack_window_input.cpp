// The stack window's pointer: pressing and clicking entries, dragging one
// out to the shell, and the entry menu with its delete command.
#include <cstdlib>
#include <iterator>
#include <optional>
#include <utility>

#include "core/config/text_keys.h"
#include "win/dragdrop/file_drag.h"
#include "win/launch/shell_open.h"
#include "win/menu/popup_windows.h"
#include "win/shell/base_name.h"
#include "win/shell/drag_shortcut.h"
#include "win/stacks/stack_window.h"

namespace qv {
namespace {

constexpr int kDragDistance = 5;
constexpr UINT kPreviewWaitMs = 800;

// The words are read as signed because captured moves can lie left of or above the client area:
// 0xFFFB becomes -5, not 65531.
POINT PointOf(LPARAM lParam) {
  return POINT{static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
}

// Keeps the window from being freed while one of its handlers runs: a
// shell drag or a menu runs a message loop of its own.
class CallScope {
 public:
  explicit CallScope(int& depth) : depth_(depth) { ++depth_; }
  ~CallScope() { --depth_; }
  CallScope(const CallScope&) = delete;
  CallScope& operator=(const CallScope&) = delete;

 private:
  int& depth_;
};

}  // namespace

LRESULT TfrmStack::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  CallScope scope(callDepth_);
  switch (message) {
    case WM_TIMER:
      if (wParam == TimerShow)
        OnShowTick();
      else if (wParam == TimerHide)
        OnHideTick();
      else if (wParam == TimerHotStackMove)
        OnHotMoveTick();
      else if (wParam == TimerHotStackShow)
        OnHotShowTick();
      else if (wParam == TimerHotText)
        OnHotTextTick();
      else if (wParam == WaitForPreviewTimer)
        OnPreviewWaitTick();
      return 0;
    case WM_MOUSELEAVE:
      OnMouseLeave();
      return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      OnButtonDown(message, PointOf(lParam));
      return 0;
    case WM_LBUTTONUP:
      OnLeftUp(PointOf(lParam));
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove(PointOf(lParam));
      return 0;
    case WM_CAPTURECHANGED:
      // ReleaseCapture sends this message before it returns, so the handlers below that let go of
      // the capture come through here too; they have already cleared the flag by then.
      mouseIsDown_ = false;
      return 0;
    case WM_KILLFOCUS:
      host_.StackFocusLost(reinterpret_cast<HWND>(wParam));
      return Default(message, wParam, lParam);
    default:
      return Default(message, wParam, lParam);
  }
}

void TfrmStack::OnButtonDown(UINT message, POINT at) {
  if (Busy())
    return;
  win::HideAllMenus();
  if (message == WM_RBUTTONDOWN) {
    PopupEntryMenu();
  } else {
    // Set before the redraw, because DrawEntry dims whichever entry refs_.PressedEntry points to.
    refs_.PressedEntry = EntryAt(at.x, at.y);
    if (refs_.PressedEntry != nullptr) {
      RedrawEntry(*refs_.PressedEntry);
      if (host_.Previewable(refs_.PressedEntry->Cmd))
        ::SetTimer(Handle(), WaitForPreviewTimer, kPreviewWaitMs, nullptr);
    }
    // A press on empty space is recorded and captured too; PressedEntry is then null, and OnLeftUp
    // returns without a click.
    mouseIsDown_ = true;
    mouseDownPos_ = at;
    ::SetCapture(Handle());
  }
  host_.ActivateStack(&dock_, KeepDockFocus::Yes);
}

// The press ends without starting anything: the preview shows the file.
void TfrmStack::OnPreviewWaitTick() {
  ::KillTimer(Handle(), WaitForPreviewTimer);
  TStack* pressed = refs_.PressedEntry;
  if (!mouseIsDown_ || pressed == nullptr)
    return;
  const std::string cmd = pressed->Cmd;
  mouseIsDown_ = false;
  if (::GetCapture() == Handle())
    ::ReleaseCapture();
  ReleasePress();
  host_.PreviewFile(cmd);
}

// Clears the pointer before redrawing, so DrawEntry no longer matches the entry and paints it at
// full brightness.
void TfrmStack::ReleasePress() {
  TStack* entry = refs_.PressedEntry;
  refs_.PressedEntry = nullptr;
  if (entry != nullptr)
    RedrawEntry(*entry);
}

void TfrmStack::OnLeftUp(POINT at) {
  mouseIsDown_ = false;
  ::KillTimer(Handle(), WaitForPreviewTimer);
  if (::GetCapture() == Handle())
    ::ReleaseCapture();
  TStack* pressed = refs_.PressedEntry;
  if (pressed == nullptr || Busy())
    return;
  // A release over another entry or over none cancels the click, but the press is still let go
  // below.
  if (EntryAt(at.x, at.y) == pressed) {
    if (pressed->IsOpenFolder) {
      win::ShellOpen(host_.DockHandle(), pressed->Cmd, {}, {});
    } else {
      // The launch data is read from the entry before CloseStack and stored after it, so
      // LaunchEntry is in place when EntryChosen runs. The open-folder entry above skips all of
      // this and opens its path directly.
      const StackLaunch launch = LaunchOf(*pressed);
      CloseStack();
      refs_.LaunchEntry = launch;
      host_.EntryChosen(*this);
    }
    host_.PlayStackSound("OnStackClick");
  }
  ReleasePress();
}

void TfrmStack::OnMouseMove(POINT at) {
  // Windows drops the leave request once WM_MOUSELEAVE has been sent, so each move asks again.
  TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, Handle(), 0};
  ::TrackMouseEvent(&track);
  TStack* pressed = refs_.PressedEntry;
  // Without a press on a draggable entry, a move only updates hover and caption. A pressed
  // open-folder entry lands here too, so it can't be dragged out.
  if (!mouseIsDown_ || pressed == nullptr || pressed->IsOpenFolder) {
    if (!Busy()) {
      TStack* entry = EntryAt(at.x, at.y);
      FollowHover(entry);
      FollowCaption(entry);
    }
    return;
  }
  // From a press at (100, 100), a move to (105, 95) stays a click, while (106, 100) begins the
  // drag: one axis past the limit is enough.
  if (std::abs(at.x - mouseDownPos_.x) <= kDragDistance &&
      std::abs(at.y - mouseDownPos_.y) <= kDragDistance) {
    return;
  }
  // The press is wound up before DragFileOut, whose own message loop would otherwise still find a
  // button down and a preview timer running.
  mouseIsDown_ = false;
  ::KillTimer(Handle(), WaitForPreviewTimer);
  if (::GetCapture() == Handle())
    ::ReleaseCapture();
  const std::string cmd = pressed->Cmd;
  std::string name = win::ExtractBaseName(cmd);
  ReleasePress();
  if (name.empty())
    return;
  // The shortcut lives in the program's own temporary folder and goes with
  // the drag.
  std::optional<win::TDragShortcut> link =
      win::TDragShortcut::Make(win::DragShortcutFolder(), cmd, name);
  if (link)
    win::DragFileOut(link->Path());
}

void TfrmStack::BuildMenu() {
  popupMenu_ = std::make_unique<TXPopupMenu>(host_.Menus());
  TXMenuItem& edit = popupMenu_->Items().Add();
  // PopupEntryMenu finds both items by these names and relies on getting them, so the names must
  // match and BuildMenu must have run first.
  edit.Name = "N2";
  edit.OnClick = [this](TXMenuItem&) { EditMenuEntry(); };
  TXMenuItem& remove = popupMenu_->Items().Add();
  remove.Name = "N1";
  remove.OnClick = [this](TXMenuItem&) { DeleteMenuEntry(); };
}

void TfrmStack::PopupEntryMenu() {
  POINT cursor{};
  ::GetCursorPos(&cursor);
  POINT client = cursor;
  ::ScreenToClient(Handle(), &client);
  refs_.MenuEntry = EntryAt(client.x, client.y);
  TXMenuItem* remove = popupMenu_->FindItem("N1");
  TXMenuItem* edit = popupMenu_->FindItem("N2");
  edit->SetCaption(host_.Text(static_cast<int>(TextId::Edit)));
  remove->SetCaption(host_.Text(static_cast<int>(TextId::Delete)));
  // A folder stack mirrors its folder: nothing is deleted from it here.
  const bool canDelete = !setup_.FolderStack && refs_.MenuEntry != nullptr;
  // The open-folder entry and folders are what the stack mirrors, not
  // things of their own to edit.
  const bool canEdit = refs_.MenuEntry != nullptr && !refs_.MenuEntry->IsOpenFolder &&
                       win::ProbePath(refs_.MenuEntry->Cmd) != PathKind::Folder;
  remove->SetVisible(canDelete);
  edit->SetVisible(canEdit);
  if (!canDelete && !canEdit) {
    // With neither command to offer no menu opens, and the entry is forgotten so that no later
    // command can act on it.
    refs_.MenuEntry = nullptr;
    return;
  }
  popupMenu_->Popup(cursor.x, cursor.y);
}

void TfrmStack::EditMenuEntry() {
  CallScope scope(callDepth_);
  // Taken and cleared in one step, so the entry serves one command only; IndexOf then checks that
  // it is still in the stack.
  TStack* entry = std::exchange(refs_.MenuEntry, nullptr);
  if (entry == nullptr || IndexOf(entry) < 0)
    return;
  if (host_.EditEntry(*this, *entry) && visible_)
    RedrawEntry(*entry);
}

void TfrmStack::DeleteMenuEntry() {
  TStack* entry = refs_.MenuEntry;
  refs_.MenuEntry = nullptr;
  const int32_t index = IndexOf(entry);
  if (entry == nullptr || index < 0)
    return;
  // The host hears of the removal while the entry still exists, and of the changed list only after
  // the erase.
  host_.EntryFreeing(dock_, *entry);
  auto it = dock_.StackItems.begin();
  std::advance(it, index);
  dock_.StackItems.erase(it);
  host_.EntriesChanged(dock_);
  if (!dock_.StackItems.empty()) {
    LayoutWindow();
    RenderAll(true);
    return;
  }
  Vanish();
  host_.StackEmptied(*this);
}

}  // namespace qv
