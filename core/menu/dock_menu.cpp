/*
 * Turns the static table kDockMenuTree into a live menu and fits it to each item it opens for.
 * BuildDockMenu must run first, since the other steps look entries up by name and use the result
 * unchecked. For a showing, DescribeMenuTarget condenses the item into plain facts, and
 * PrepareDockMenu applies the choices made from them.
 */
#include "core/menu/dock_menu.h"

#include "core/config/languages.h"
#include "core/dock/shell_place_paths.h"

namespace qv {
namespace {

TXMenuItems& ListOf(TXPopupMenu& menu, std::string_view parent) {
  if (parent.empty())
    return menu.Items();
  // The parent must already be in the menu, so a sub-menu's row has to stand before its children's
  // rows in the table.
  return menu.FindItem(parent)->SubItems();
}

bool DoesSomething(const TXMenuItem& entry);

bool ShowsAnything(const TXMenuItems& list) {
  for (int i = 0; i < list.Count(); ++i) {
    const TXMenuItem& entry = list[i];
    // Separators don't count here, so a sub-menu with nothing but a separator left is treated as
    // empty.
    if (entry.Visible() && !entry.IsSeparator() && DoesSomething(entry))
      return true;
  }
  return false;
}

bool DoesSomething(const TXMenuItem& entry) {
  // Counted as useful so that HideIdleEntries leaves separators as they are.
  if (entry.IsSeparator())
    return true;
  if (entry.SubItems().Count() > 0)
    return ShowsAnything(entry.SubItems());
  return static_cast<bool>(entry.OnClick);
}

// Hides, depth first, whatever is shown but would do nothing when chosen.
void HideIdleEntries(TXMenuItems& list) {
  for (int i = 0; i < list.Count(); ++i) {
    TXMenuItem& entry = list[i];
    // Children go first, so a parent is judged after its own entries have been settled.
    if (entry.SubItems().Count() > 0)
      HideIdleEntries(entry.SubItems());
    if (entry.Visible() && !DoesSomething(entry))
      entry.SetVisible(false);
  }
}

}  // namespace

void BuildDockMenu(TXPopupMenu& menu) {
  for (const DockMenuEntry& row : kDockMenuTree) {
    TXMenuItem& entry = ListOf(menu, row.Parent).Add();
    entry.Name = std::string(row.Name);
    // The placeholder "-" is what makes an entry a separator, as TXMenuItem tests the caption.
    entry.SetCaption(std::string(row.Placeholder));
    entry.AutoCheck = row.Kind == DockMenuEntryKind::Check;
  }
}

DockMenuTarget DescribeMenuTarget(const TDock* item, const DockMenuFacts& facts) {
  DockMenuTarget target;
  // The default target has Present false, which stands for empty dock space.
  if (item == nullptr)
    return target;
  target.Present = true;
  target.IsSeparator = item->IsBreak;
  target.IsMinimizedWindow = item->IsMinimizedWindow();
  target.IsStack = item->IsStack;
  target.StackIsFolder = item->StackIsFolder;
  target.StackHasOwnIcon = item->StackIconImage != nullptr;
  target.StackOpen = item->StackOpen;
  target.StackSort = item->StackSort;
  target.StackView = item->StackShow;
  target.CmdIsExistingFile = facts.CmdIsExistingFile;
  target.ProgramRunning = facts.ProgramRunning && !item->Cmd.empty();
  target.IsFolder = item->IsDirectory;
  target.Watching = item->IsLocked;
  target.IsTrashWithContents = facts.TrashFull && SpecialItemIndex(item->Cmd) == 1;
  return target;
}

void PrepareDockMenu(TXPopupMenu& menu, const DockMenuTarget& target) {
  // Whatever an earlier showing hid for its target may be wanted again.
  for (const DockMenuEntry& row : kDockMenuTree) {
    if (!row.Name.empty())
      menu.FindItem(row.Name)->SetVisible(true);
  }
  // Applied in order, as one name can occur twice: "N30" is first hidden and then shown for an
  // existing file.
  for (const DockMenuChoice& choice : ChooseDockMenuEntries(target)) {
    TXMenuItem* entry = menu.FindItem(choice.Name);
    entry->SetVisible(choice.Visible);
    if (choice.Checked)
      entry->SetChecked(*choice.Checked);
  }
  // Has to come last: a choice may show an entry that has no command connected, and this hides it
  // again.
  HideIdleEntries(menu.Items());
}

void ApplyDockMenuTexts(TXPopupMenu& menu, const TLanguages& languages) {
  for (const DockMenuEntry& row : kDockMenuTree) {
    // Rows without a key include the named separators "N32" and "N8", which must keep their "-"
    // caption.
    if (row.Name.empty() || !row.Key)
      continue;
    std::string text = languages.GetText(*row.Key);
    menu.FindItem(row.Name)->SetCaption(text.empty() ? std::string(row.Placeholder)
                                                     : std::move(text));
  }
}

}  // namespace qv
