// Files dragged onto the dock from the shell or any program that offers a
// file list: into a folder or the recycle bin, into a stack, to a docklet,
// or onto the dock itself as new items.

#include "core/dock/dock_bounds.h"
#include "core/dock/geometry.h"
#include "core/dragdrop/drop_decision.h"
#include "core/dragdrop/drop_files.h"
#include "core/pointer/live_layout.h"
#include "win/app/dock_window.h"
#include "win/docklets/plugin_strings.h"
#include "win/launch/shell_open.h"
#include "win/shell/base_name.h"
#include "win/shell/file_operation.h"
#include "win/shell/shortcuts.h"

namespace qv::win {
namespace {

// How long a drag that left one of the dock's two windows may take to
// enter the other before the dock counts it as gone.
constexpr UINT kDropLeaveGraceMs = 250;

int32_t IndexOf(const TDockList& items, const TDock* item) {
  int32_t index = 0;
  for (const TDock* i = items.First(); i != nullptr; i = i->Next, ++index) {
    if (i == item)
      return index;
  }
  return -1;
}

TDock* ItemAtIndex(const TDockList& items, int32_t index) {
  TDock* item = items.First();
  for (; item != nullptr && index > 0; --index)
    item = item->Next;
  return index == 0 ? item : nullptr;
}

}  // namespace

void TfrmKelvDock::ConnectDropTarget() {
  DropTargetEvents events;
  events.OnDragEnter = [this](POINT at) { return ShellDragEnter(at); };
  events.OnDragOver = [this](POINT at) { ShellDragOver(at); };
  events.OnDragLeave = [this] { ShellDragLeave(); };
  events.OnDrop = [this](POINT at, const std::vector<std::string>& names) { ShellDrop(at, names); };
  // The icon window is owned by the panel window, so drops on the icons
  // find this target too.
  dropTarget_.Register(layerWindow_->Handle(), std::move(events));
}

PointerPoint TfrmKelvDock::DockPointOf(POINT screen) const {
  POINT client = screen;
  ::ScreenToClient(Handle(), &client);
  return {client.x, client.y};
}

DropTargetKind TfrmKelvDock::DropKindOf(const TDock& item) const {
  const bool folder = !item.IsStack && !item.Cmd.empty() && ProbePath(item.Cmd) == PathKind::Folder;
  const TXData* host = item.DockletIndex >= 0 ? DockletHost(item.DockletIndex) : nullptr;
  return DropTargetKindOf(item, folder, host != nullptr && host->AcceptsDrops);
}

bool TfrmKelvDock::ShellDragEnter(POINT screen) {
  if (timers_.Running(DockTimer::DropLeave)) {
    // The same drag, crossing from the icons to the panel or back.
    timers_.Stop(DockTimer::DropLeave);
    ShellDragOver(screen);
    return true;
  }
  pointerState_.DragLastPoint = DockPointOf(screen);
  return AcceptsShellDrag(state_.ShellDragging, StacksOpen() != OpenStacks::None);
}

void TfrmKelvDock::ShellDragOver(POINT screen) {
  // Once decided, the drag moves like the pointer over the dock: the target
  // follows it, or the new item's slot slides along.
  if (state_.Dragging || state_.DropHover) {
    OnPointerReport(screen.x, screen.y);
    return;
  }
  const PointerPoint at = DockPointOf(screen);
  const LayoutInput input = LiveLayoutInput(MakeLayoutInput(renderContext_), items_.Refs, state_);
  const TDock* under = ItemAt(items_, input, state_.PanelLeft, at.X, at.Y);
  const int32_t innerRight = state_.PanelLeft + state_.PanelWidth - input.RightBorderWidth;
  const int32_t index =
      DropCandidate(IndexOf(items_, under), static_cast<int32_t>(items_.Count()), at.X, innerRight);
  TDock* candidate = ItemAtIndex(items_, index);
  RECT client{};
  ::GetClientRect(Handle(), &client);
  DragOverFacts facts;
  facts.HasCandidate = candidate != nullptr;
  facts.CandidateUnderPointer = candidate != nullptr && candidate == under;
  if (candidate != nullptr) {
    facts.Candidate = DropKindOf(*candidate);
    facts.CandidateLaunching = candidate->Launching;
  }
  facts.PointY = at.Y;
  facts.WindowHeight = client.bottom;
  switch (DecideDragOver(facts)) {
    case DragOverAction::HoverItem:
      HoverDropTarget(*candidate);
      break;
    case DragOverAction::OpenSlot:
      OpenDropSlot(candidate, at);
      break;
    case DragOverAction::Nothing:
      break;
  }
}

void TfrmKelvDock::HoverDropTarget(TDock& item) {
  items_.Refs.DragItem = &item;
  state_.DropHover = true;
  renderer_->ClearCaption();
  renderer_->DrawItem(&item);
  renderer_->CommitIcons();
  RevealDock();
}

// The new item goes after the candidate, or in front of the first item.
void TfrmKelvDock::OpenDropSlot(TDock* candidate, PointerPoint at) {
  TDock* after = candidate == items_.First() ? nullptr : candidate;
  TDock* item = items_.NewItem(after, ItemKind::Normal);
  items_.Refs.DragItem = item;
  state_.Dragging = true;
  pointerState_.DragLastPoint = at;
  OpenSlotFor(*item);
  RevealDock();
}

void TfrmKelvDock::RevealDock() {
  if (state_.Hide == HideState::Shown)
    return;
  ApplyPanelStep(panelSlide_.ShowAtOnce(DockShownTop(MakeLayoutInput(renderContext_))));
}

// The icon window lets the pointer through to the panel where it draws
// nothing, such as an open slot, so a drag over the dock may leave one
// window for the other. It only counts as gone when it enters neither.
void TfrmKelvDock::ShellDragLeave() {
  POINT at{};
  ::GetCursorPos(&at);
  const HWND under = ::WindowFromPoint(at);
  if (under == Handle() || under == layerWindow_->Handle()) {
    timers_.Start(DockTimer::DropLeave, kDropLeaveGraceMs);
    return;
  }
  EndShellDrag();
}

void TfrmKelvDock::OnDropLeaveTick() {
  timers_.Stop(DockTimer::DropLeave);
  EndShellDrag();
}

void TfrmKelvDock::EndShellDrag() {
  ItemRefs& refs = items_.Refs;
  TDock* former = refs.DragItem;
  if (state_.Dragging) {
    state_.Dragging = false;
    timers_.Stop(DockTimer::Slide);
    refs.SlideItem = nullptr;
    state_.SlideOffset = 0;
    refs.DragItem = nullptr;
    refs.HoverItem = nullptr;
    if (former != nullptr)
      DeleteItem(*former, DeleteMode::Animated);
    return;
  }
  state_.DropHover = false;
  refs.DragItem = nullptr;
  refs.HoverItem = nullptr;
  if (former != nullptr) {
    renderer_->DrawItem(former);
    renderer_->CommitIcons();
  }
}

void TfrmKelvDock::ShellDrop(POINT, const std::vector<std::string>& names) {
  timers_.Stop(DockTimer::DropLeave);
  if (state_.Dragging) {
    DropAsNewItems(names);
    return;
  }
  if (!state_.DropHover)
    return;
  TDock* target = items_.Refs.DragItem;
  state_.DropHover = false;
  items_.Refs.DragItem = nullptr;
  if (target == nullptr)
    return;
  renderer_->DrawItem(target);
  renderer_->CommitIcons();
  DropOnItem(*target, names);
}

void TfrmKelvDock::DropOnItem(TDock& item, const std::vector<std::string>& names) {
  switch (ActionForDrop(true, DropKindOf(item))) {
    case DropAction::CopyInto:
      // After the drop has returned, so the program the files came from is
      // not held up while the shell copies.
      uiQueue_.Post([this, names, folder = item.Cmd] { ShellCopyInto(Handle(), names, folder); });
      break;
    case DropAction::DeleteToBin:
      uiQueue_.Post([this, names] { ShellDeleteToBin(Handle(), names); });
      break;
    case DropAction::AddEntries:
      AddDroppedEntries(item, names);
      break;
    case DropAction::GiveDocklet:
      GiveDockletFiles(item, names);
      break;
    case DropAction::AddItems:
    case DropAction::Nothing:
      break;
  }
}

void TfrmKelvDock::AddDroppedEntries(TDock& stack, const std::vector<std::string>& names) {
  DropEntryServices services;
  services.ResolveShortcut = [](const std::string& link) { return ResolveShortcut(link); };
  services.BaseName = [](const std::string& path) { return ExtractBaseName(path); };
  const std::vector<DroppedEntry> entries = EntriesFromDrop(names, services);
  if (entries.empty())
    return;
  for (const DroppedEntry& dropped : entries) {
    TStack& entry = stack.StackItems.emplace_back();
    entry.Caption = dropped.Caption;
    entry.Cmd = dropped.Cmd;
    itemEnvironment_->RequestEntryPicture(stack, entry);
  }
  StackEntriesAdded(stack);
}

// Plug-ins take 8-bit names: a name the code page can't hold exactly is
// kept from them rather than handed over as some other file's name.
void TfrmKelvDock::GiveDockletFiles(TDock& item, const std::vector<std::string>& names) {
  TXData* host = DockletHost(item.DockletIndex);
  if (host == nullptr || host->Entries().OnDropFile == nullptr)
    return;
  std::vector<std::string> ansi;
  for (const std::string& name : names) {
    if (auto exact = Utf8ToAnsiExact(name))
      ansi.push_back(std::move(*exact));
  }
  const auto count = static_cast<int32_t>(ansi.size());
  for (int32_t i = 0; i < count; ++i) {
    const TCallString name(ansi[static_cast<size_t>(i)]);
    host->Entries().OnDropFile(item.DockletID, i, name.Get(), count);
  }
}

// The first file fills the slot that opened; each further one follows the
// one before it. Only the last grows in; the others show at once.
void TfrmKelvDock::DropAsNewItems(const std::vector<std::string>& names) {
  ItemRefs& refs = items_.Refs;
  TDock* item = refs.DragItem;
  state_.Dragging = false;
  refs.DragItem = nullptr;
  refs.SlideItem = nullptr;
  state_.SlideOffset = 0;
  timers_.Stop(DockTimer::Slide);
  if (item == nullptr)
    return;
  if (names.empty()) {
    DeleteItem(*item, DeleteMode::Animated);
    return;
  }
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0)
      item = items_.NewItem(item, ItemKind::Normal);
    FillItemFromPath(*item, names[i]);
    if (i + 1 < names.size())
      renderer_->PrepareItem(item, SlotDraw::Later);
  }
  // While its slot still opens, the opening grows the icon in when done.
  if (item != refs.AddingItem) {
    refs.GrowItem = item;
    state_.GrowStep = 0;
    timers_.Start(DockTimer::Grow, kGrowTimerMs);
  }
  Relayout(Recompose::Missing, Repaint::All);
  RefreshTaskMarks();
  SaveDockItems();
  FollowTrash();
}

}  // namespace qv::win
