#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/config/text_keys.h"

namespace qv {

enum class DockMenuEntryKind { Plain, SubMenu, Check, Separator };

// One entry of the dock's context menu, in display order. Entries without
// a name can't be found; `Placeholder` is the caption an entry keeps when
// the language gives it no text.
struct DockMenuEntry {
  std::string_view Name;
  std::optional<TextId> Key;
  std::string_view Parent;  // empty for the root
  DockMenuEntryKind Kind;
  std::string_view Placeholder;
};

inline constexpr std::array kDockMenuTree = {
    DockMenuEntry{"N16", TextId::SortBy, "", DockMenuEntryKind::SubMenu, "Sort by"},
    DockMenuEntry{"N21", TextId::Name, "N16", DockMenuEntryKind::Check, "Name"},
    DockMenuEntry{"N24", TextId::DateCreated, "N16", DockMenuEntryKind::Check, "Date created"},
    DockMenuEntry{"N23", TextId::DateChanged, "N16", DockMenuEntryKind::Check, "Date modified"},
    DockMenuEntry{"N22", TextId::DateAccessed, "N16", DockMenuEntryKind::Check, "Date last opened"},
    DockMenuEntry{"N25", TextId::Kind, "N16", DockMenuEntryKind::Check, "Kind"},
    DockMenuEntry{"N19", TextId::ViewAs, "", DockMenuEntryKind::SubMenu, "View as"},
    DockMenuEntry{"N15", TextId::Auto, "N19", DockMenuEntryKind::Check, "Automatic"},
    DockMenuEntry{"", std::nullopt, "N19", DockMenuEntryKind::Separator, "-"},
    DockMenuEntry{"N17", TextId::Fan, "N19", DockMenuEntryKind::Check, "Fan"},
    DockMenuEntry{"N18", TextId::Grid, "N19", DockMenuEntryKind::Check, "Grid"},
    DockMenuEntry{"N44", TextId::Menu, "N19", DockMenuEntryKind::Check, "Menu"},
    DockMenuEntry{"N39", TextId::StackIcon, "", DockMenuEntryKind::SubMenu, "Stack icon"},
    DockMenuEntry{"N40", TextId::Change, "N39", DockMenuEntryKind::Plain, "Change"},
    DockMenuEntry{"N41", TextId::Delete, "N39", DockMenuEntryKind::Plain, "Remove"},
    DockMenuEntry{"N27", TextId::AddStack, "", DockMenuEntryKind::SubMenu, "Add to stack"},
    DockMenuEntry{"N7", TextId::File, "N27", DockMenuEntryKind::Plain, "File"},
    DockMenuEntry{"N28", TextId::Directory, "N27", DockMenuEntryKind::Plain, "Folder"},
    DockMenuEntry{"N14", TextId::Add, "", DockMenuEntryKind::SubMenu, "Add"},
    DockMenuEntry{"N1", TextId::File, "N14", DockMenuEntryKind::Plain, "File"},
    DockMenuEntry{"N12", TextId::Directory, "N14", DockMenuEntryKind::Plain, "Folder"},
    DockMenuEntry{"N3", TextId::Separator, "N14", DockMenuEntryKind::Plain, "Separator"},
    DockMenuEntry{"N4", TextId::Stack, "N14", DockMenuEntryKind::Plain, "Stack"},
    DockMenuEntry{"N29", TextId::StackExplorer, "N14", DockMenuEntryKind::Plain, "Folder stack"},
    DockMenuEntry{"", std::nullopt, "N14", DockMenuEntryKind::Separator, "-"},
    DockMenuEntry{"N31", TextId::MyComputer, "N14", DockMenuEntryKind::Plain, "Computer"},
    DockMenuEntry{"N33", TextId::ControlPanel, "N14", DockMenuEntryKind::Plain, "Control Panel"},
    DockMenuEntry{"N34", TextId::Trash, "N14", DockMenuEntryKind::Plain, "Recycle Bin"},
    DockMenuEntry{"N32", std::nullopt, "", DockMenuEntryKind::Separator, "-"},
    DockMenuEntry{"N9", TextId::Edit, "", DockMenuEntryKind::Plain, "Edit"},
    DockMenuEntry{"N30", TextId::OpenExplorer, "", DockMenuEntryKind::Plain, "Show in Explorer"},
    DockMenuEntry{"N45", TextId::Exit, "", DockMenuEntryKind::Plain, "Exit"},
    DockMenuEntry{"N42", TextId::EmptyTrash, "", DockMenuEntryKind::Plain, "Empty Recycle Bin"},
    DockMenuEntry{"N2", TextId::DeleteDock, "", DockMenuEntryKind::Plain, "Remove from dock"},
    DockMenuEntry{"N43", TextId::Watching, "", DockMenuEntryKind::Check, "Watch for changes"},
    DockMenuEntry{"N8", std::nullopt, "", DockMenuEntryKind::Separator, "-"},
    DockMenuEntry{"N20", TextId::Settings, "", DockMenuEntryKind::Plain, "Settings"},
    DockMenuEntry{"N6", TextId::Exit, "", DockMenuEntryKind::Plain, "Exit"},
};

// What the menu is opened for, as far as the choice of entries goes. An
// absent target is a right click on empty dock space.
struct DockMenuTarget {
  bool Present = false;
  bool IsSeparator = false;
  // A program window minimized into the dock: nothing about it can be edited.
  bool IsMinimizedWindow = false;
  bool IsStack = false;
  bool StackIsFolder = false;
  bool StackHasOwnIcon = false;
  bool StackOpen = false;
  int StackSort = 0;  // 0 name, 1 date opened, 2 changed, 3 created, 4 kind
  int StackView = 0;  // 0 auto, 1 fan, 2 grid, 3 menu
  bool CmdIsExistingFile = false;
  bool ProgramRunning = false;
  bool IsFolder = false;
  bool Watching = false;
  bool IsTrashWithContents = false;  // the Trash item while the bin holds something
};

// The entries whose visibility or check mark depends on the target, and
// their state for this showing. Entries not named keep theirs.
struct DockMenuChoice {
  std::string_view Name;
  bool Visible = true;
  std::optional<bool> Checked;
};

// In the order they are to be applied: a later choice for the same entry
// wins.
std::vector<DockMenuChoice> ChooseDockMenuEntries(const DockMenuTarget& target);

}  // namespace qv
