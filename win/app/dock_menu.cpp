// The dock's context menu: built once, prepared for the item it opens for,
// captioned in the user's language, and what its closing leaves behind.
#include "core/menu/dock_menu.h"

#include "core/pointer/press.h"
#include "win/app/dock_window.h"
#include "win/launch/shell_open.h"
#include "win/menu/popup_windows.h"

namespace qv::win {

// Creates the dock's one context menu and wires its entries and events, so every opening reuses
// the same object. The pointer code stores the menu target and pops the menu up; the popup event
// then fills in facts about that target, and the hide event forgets it and redraws the icons. The
// menu and its entries have to exist before the connecting steps, which look entries up by name.
void TfrmKelvDock::BuildMenus() {
  dockMenu_ = std::make_unique<TXPopupMenu>(services_.menuPlatform);
  BuildDockMenu(*dockMenu_);
  ConnectMenuCommands();
  AddDockletMenuEntries();
  // The target is read when the entry is clicked, not when the menu is built, so one handler
  // serves every opening.
  dockMenu_->FindItem("N9")->OnClick = [this](TXMenuItem&) {
    EditFromMenu(items_.Refs.MenuTarget);
  };
  dockMenu_->OnPopup = [this](TXPopupMenu&) { PrepareDockMenuForTarget(); };
  dockMenu_->OnHideItems = [this](TXPopupMenu&, TXMenuItems& items) { OnDockMenuHidden(items); };
  ConnectStackCommands();
  ConnectWatchingCommand();
  BuildStackMenu();
}

void TfrmKelvDock::ApplyLanguageTexts() {
  ApplyDockMenuTexts(*dockMenu_, services_.languages);
  const std::string open = services_.languages.GetText(TextId::Open);
  for (TDock* item = items_.First(); item != nullptr; item = item->Next) {
    for (TStack& entry : item->StackItems) {
      if (entry.IsOpenFolder)
        entry.Caption = open;
    }
  }
}

void TfrmKelvDock::PopupDockMenu(PointerPoint at) {
  dockMenu_->Popup(at.X, at.Y);
}

bool TfrmKelvDock::DockMenuShown() const {
  return dockMenu_ && dockMenu_->IsShown();
}

void TfrmKelvDock::PrepareDockMenuForTarget() {
  renderContext_.MenuShown = true;
  renderer_->ClearCaption();
  renderer_->CommitIcons();
  const TDock* target = items_.Refs.MenuTarget;
  DockMenuFacts facts;
  // A menu opened on the bare panel has no target; the facts then stay as constructed.
  if (target != nullptr) {
    facts.CmdIsExistingFile = ProbePath(target->Cmd) == PathKind::File;
    facts.TrashFull = trash_.TrashFull();
    facts.ProgramRunning = tasks_.IndexOfPath(target->Cmd) >= 0;
  }
  PrepareDockMenu(*dockMenu_, DescribeMenuTarget(target, facts));
}

// Only the root list's hiding ends the menu; its sub-lists come and go
// while the pointer moves through it.
void TfrmKelvDock::OnDockMenuHidden(TXMenuItems& items) {
  if (&items != &dockMenu_->Items())
    return;
  renderContext_.MenuShown = false;
  // Cleared before any redraw, so the icon is no longer drawn as the menu's target.
  TDock* former = std::exchange(items_.Refs.MenuTarget, nullptr);
  if (former == nullptr || !renderer_)
    return;
  // Icons of 48 with a large size of 96 magnify; at 96 and 96 there is nothing to shrink back.
  const bool magnified = options_.EnableMagnification && state_.IconSize < options_.LargeIconSize;
  if (magnified && items_.Refs.HoverItem != nullptr) {
    items_.Refs.HoverItem = nullptr;
    Relayout(Recompose::Missing, Repaint::All);
  } else {
    renderer_->DrawItem(former);
  }
  renderer_->CommitIcons();
}

}  // namespace qv::win
