// The menu view of a stack: its entries as a cascading menu, folders listed
// one level ahead of what is on screen.
#include "core/config/languages.h"
#include "core/menu/stack_menu.h"
#include "core/pointer/press.h"
#include "win/app/dock_window.h"
#include "win/common/unique_handle.h"
#include "win/common/utf.h"
#include "win/launch/shell_open.h"

namespace qv::win {
namespace {

class DiskFiles : public StackMenuFiles {
 public:
  bool IsFolder(const std::string& path) override { return ProbePath(path) == PathKind::Folder; }

  // Returns bare names, files and folders alike, without the folder's path. The folder must end in
  // a path separator, because the star is appended as it is: "C:\Docs\" searches "C:\Docs\*",
  // while "C:\Docs" would find siblings such as "Docs2".
  std::vector<std::string> List(const std::string& folder) override {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found;
    UniqueFindHandle find(::FindFirstFileExW(Widen(folder + "*").c_str(), FindExInfoBasic, &found,
                                             FindExSearchNameMatch, nullptr, 0));
    // A folder that can't be read gives the same empty list as one without entries.
    if (!find)
      return names;
    // The find call has already filled in the first entry, so it is handled before the next one is
    // asked for.
    do {
      const std::wstring_view name = found.cFileName;
      if (name != L"." && name != L"..")
        names.push_back(Narrow(name));
    } while (::FindNextFileW(find.get(), &found));
    return names;
  }
};

}  // namespace

void TfrmKelvDock::BuildStackMenu() {
  stackMenu_ = std::make_unique<TXPopupMenu>(services_.menuPlatform);
  stackMenu_->OnShowItems = [this](TXPopupMenu&, TXMenuItems& items) {
    // The top level was filled by ShowStackMenu before the menu popped up; only submenus are
    // filled as they open.
    if (&items == &stackMenu_->Items())
      return;
    DiskFiles files;
    FillSubMenusAhead(items, files, StackMenuClick());
  };
  stackMenu_->OnHideItems = [this](TXPopupMenu&, TXMenuItems& items) { OnStackMenuHidden(items); };
}

TXMenuItem::ClickHandler TfrmKelvDock::StackMenuClick() {
  return [this](TXMenuItem& entry) {
    const auto* data = std::any_cast<TXStackMenuData>(&entry.Data);
    if (data == nullptr)
      return;
    // An entry marked FromEntry brings its own command, arguments and working folder; anything
    // else is opened by its path alone.
    if (data->FromEntry) {
      ShellOpen(Handle(), data->Cmd, data->Arguments, data->WorkDir);
    } else {
      ShellOpen(Handle(), data->Path, "", "");
    }
  };
}

void TfrmKelvDock::ShowStackMenu(TDock& item) {
  itemEnvironment_->SortStack(item);
  DiskFiles files;
  FillStackMenu(stackMenu_->Items(), item, services_.languages.GetText(TextId::Open), files,
                StackMenuClick());
  items_.Refs.MenuTarget = &item;
  renderer_->ClearCaption();
  renderer_->DrawItem(&item);
  renderer_->CommitIcons();
  RECT w;
  ::GetWindowRect(Handle(), &w);
  const PointerPoint at = MenuPointOf(item, items_, state_, MakeLayoutInput(renderContext_),
                                      Rect{w.left, w.top, w.right, w.bottom});
  stackMenu_->Popup(at.X, at.Y);
}

// The entries live only while the menu is shown; the next click lists the
// stack afresh.
void TfrmKelvDock::OnStackMenuHidden(TXMenuItems& items) {
  if (&items != &stackMenu_->Items())
    return;
  items.Clear();
  // Taken out before the redraw, so DrawItem no longer finds the item as the menu's target, as it
  // did when ShowStackMenu drew it.
  TDock* former = std::exchange(items_.Refs.MenuTarget, nullptr);
  if (former == nullptr || !renderer_)
    return;
  renderer_->DrawItem(former);
  renderer_->CommitIcons();
}

}  // namespace qv::win
