#include "core/dock/launch_decision.h"

#include "core/dock/item_kind.h"
#include "core/dock/shell_place_paths.h"

namespace qv {
namespace {

constexpr int kControlPanelIndex = 2;

// The Control panel is a program window of its own, so it is acknowledged
// like a started program; other shell places and folders open a shell
// window, which shows up at once and needs no bounce.
bool StartsProgramOrDocument(std::string_view cmd, PathKind cmdKind) {
  if (SpecialItemIndex(cmd) == kControlPanelIndex)
    return true;
  return cmdKind == PathKind::File;
}

ClickAction DecidePathClick(const TDock& item, PathKind cmdKind, ClickIconMode mode) {
  if (!StartsProgramOrDocument(item.Cmd, cmdKind))
    return ClickAction::OpenWithoutBounce;
  return mode == ClickIconMode::ActivateRunning ? ClickAction::ActivateOrStart
                                                : ClickAction::StartWithBounce;
}

}  // namespace

ClickIconMode ClickIconModeFrom(int32_t onClickIcon) {
  return onClickIcon == 1 ? ClickIconMode::ActivateRunning : ClickIconMode::AlwaysStart;
}

ClickAction DecideClick(const TDock& item, PathKind cmdKind, ClickIconMode mode) {
  const DockItemKind kind = KindOf(item);
  if (kind == DockItemKind::MinimizedWindow)
    return ClickAction::RestoreWindow;
  // A stack may be clicked while it bounces after an addition: the click
  // still opens or closes it.
  if (item.Launching && kind != DockItemKind::Stack)
    return ClickAction::Ignore;
  switch (kind) {
    case DockItemKind::Separator:
      // Pressing a separator starts a resize, never a click; a stray call
      // must not hand its empty Cmd to the shell.
      return ClickAction::Ignore;
    case DockItemKind::Stack:
      return ClickAction::Stack;
    case DockItemKind::Docklet:
      return ClickAction::Docklet;
    default:
      return DecidePathClick(item, cmdKind, mode);
  }
}

std::string_view FolderPartOf(std::string_view cmd) {
  const std::size_t last = cmd.find_last_of("\\:");
  return last == std::string_view::npos ? std::string_view() : cmd.substr(0, last + 1);
}

std::string_view ExplorerFolderOf(const TDock& item) {
  if (item.IsStack && item.StackIsFolder)
    return item.Cmd;
  return FolderPartOf(item.Cmd);
}

}  // namespace qv
