// What the dock menu's stack entries do: add stacks, fill hand-made ones,
// change how a stack is ordered and shown, and its own icon. Like the other
// menu commands each takes the menu's target first and checks it is still
// on the dock after any dialog.
#include <array>
#include <cstdint>
#include <string_view>

#include "core/config/languages.h"
#include "core/dock/item_file.h"
#include "core/menu/popup_menu.h"
#include "core/skins/skin_elements.h"
#include "core/stacks/stack_additions.h"
#include "core/stacks/stack_order.h"
#include "win/app/dock_window.h"
#include "win/common/utf.h"
#include "win/shell/base_name.h"
#include "win/shell/browse_folder.h"
#include "win/shell/choose_files.h"
#include "win/shell/choose_picture.h"

namespace qv::win {
namespace {

// Entries that set one of a stack's numbered choices.
struct StackChoice {
  // Looked up in the dock menu by ConnectStackCommands, so it has to match an entry's name there
  // exactly.
  std::string_view Name;
  // Handed on unchanged to SortStackBy or ShowStackAs, depending on which of the two tables holds
  // the choice.
  uint8_t Value;
};

constexpr std::array kOrderChoices = {
    StackChoice{"N21", static_cast<uint8_t>(StackOrder::Name)},
    StackChoice{"N22", static_cast<uint8_t>(StackOrder::DateAccessed)},
    StackChoice{"N23", static_cast<uint8_t>(StackOrder::DateChanged)},
    StackChoice{"N24", static_cast<uint8_t>(StackOrder::DateCreated)},
    StackChoice{"N25", static_cast<uint8_t>(StackOrder::Kind)},
};

// Automatic, fan, grid, menu.
constexpr std::array kViewChoices = {
    StackChoice{"N15", 0},
    StackChoice{"N17", 1},
    StackChoice{"N18", 2},
    StackChoice{"N44", 3},
};

// Takes null, so callers can pass the result of StillOnDock straight in. Folder stacks are refused
// because their entries come from the folder through FillFolderStack, not from the user.
bool IsHandMadeStack(const TDock* item) {
  return item != nullptr && item->IsStack && !item->StackIsFolder;
}

}  // namespace

// The menu has to exist before this runs, and each name in the two choice tables must be found in
// it, since the result of FindItem is used at once.
void TfrmKelvDock::ConnectStackCommands() {
  ConnectCommands(std::array{
      NamedCommand{"N4", &TfrmKelvDock::AddEmptyStack},
      NamedCommand{"N29", &TfrmKelvDock::AddFolderStack},
      NamedCommand{"N7", &TfrmKelvDock::AddFilesToStackFromMenu},
      NamedCommand{"N28", &TfrmKelvDock::AddFolderToStackFromMenu},
      NamedCommand{"N40", &TfrmKelvDock::ChooseStackIcon},
      NamedCommand{"N41", &TfrmKelvDock::DropStackIconFromMenu},
  });
  // The handler copies the value but reads MenuTarget only when clicked, so it acts on the item
  // the menu was opened for at that time. With the views below, a click on N18 calls ShowStackAs
  // with 2, the grid.
  for (const StackChoice& choice : kOrderChoices) {
    dockMenu_->FindItem(choice.Name)->OnClick = [this, order = choice.Value](TXMenuItem&) {
      SortStackBy(items_.Refs.MenuTarget, order);
    };
  }
  for (const StackChoice& choice : kViewChoices) {
    dockMenu_->FindItem(choice.Name)->OnClick = [this, view = choice.Value](TXMenuItem&) {
      ShowStackAs(items_.Refs.MenuTarget, view);
    };
  }
}

// If the target has left the dock, StillOnDock gives null and the new stack goes in front of the
// first item instead of after the target.
void TfrmKelvDock::AddEmptyStack(TDock* target) {
  TDock* item = items_.NewItem(StillOnDock(target), ItemKind::Normal);
  MakeHandMadeStack(*item);
  FinishAdding(*item, AddMotion::Animated);
}

void TfrmKelvDock::AddFolderStack(TDock* target) {
  dockMenu_->Hide();
  std::string path;
  const std::string title = TextOr(services_.languages, TextId::SelectDirectory, "Select a folder");
  // The item is created only after this check, so a cancelled dialog leaves the dock as it was.
  if (!BrowseForFolder(Handle(), title, "", path) || path.empty())
    return;
  TDock* item = items_.NewItem(StillOnDock(target), ItemKind::Normal);
  const std::string base = ExtractBaseName(path);
  // A path that yields no base name is shown whole, so the caption is not left blank.
  item->Caption = base.empty() ? path : base;
  item->Cmd = path;
  MakeFolderStackOf(*item);
  FinishAdding(*item, AddMotion::Animated);
}

// The worker waits meanwhile, so that the custom pictures remembered for
// entries are not drawn over by the pictures the fill asked for.
void TfrmKelvDock::MakeFolderStackOf(TDock& item) {
  MakeFolderStack(item);
  item.Image = itemEnvironment_->SkinImageCopy(static_cast<int>(SkinElement::Folder));
  // The pause lasts until the function returns, so it covers both the fill and the loading of the
  // custom pictures. Those come last because the entries they belong to exist only after the fill.
  const TIconWorker::PauseScope paused(worker_);
  itemEnvironment_->WatchFolder(item);
  itemEnvironment_->FillFolderStack(item);
  LoadSpecialIcons(items_, programFolder_ + "DockItems.xml", *itemEnvironment_);
}

void TfrmKelvDock::AddFilesToStackFromMenu(TDock* target) {
  dockMenu_->Hide();
  const ChooseFilesTexts texts{
      Widen(TextOr(services_.languages, TextId::ChooseFiles, "Add files to the stack")),
      Widen(TextOr(services_.languages, TextId::AllFiles, "All Files (*.*)"))};
  const auto paths = ChooseFiles(Handle(), texts);
  // The dialog runs its own message loop, in which the item can be deleted, so the pointer is
  // looked up again before anything reads through it.
  TDock* stack = StillOnDock(target);
  if (!paths || !IsHandMadeStack(stack))
    return;
  // Sorting, drawing and saving wait until the loop is done: three chosen files cause one sort and
  // one save, not three.
  for (const std::string& path : *paths)
    AddFileToStack(*stack, path, *itemEnvironment_);
  StackEntriesAdded(*stack);
}

void TfrmKelvDock::AddFolderToStackFromMenu(TDock* target) {
  dockMenu_->Hide();
  std::string path;
  const std::string title = TextOr(services_.languages, TextId::SelectDirectory, "Select a folder");
  BrowseOptions options;
  options.editBox = true;
  if (!BrowseForFolder(Handle(), title, "", path, options) || path.empty())
    return;
  TDock* stack = StillOnDock(target);
  if (!IsHandMadeStack(stack))
    return;
  AddFolderToStack(*stack, path, *itemEnvironment_);
  StackEntriesAdded(*stack);
}

// A closed stack bounces to show where the new entries went.
void TfrmKelvDock::StackEntriesAdded(TDock& stack) {
  // Sorting comes first so that both the redrawn icon and the saved file reflect the final order.
  // Files dropped from the shell end up here too.
  itemEnvironment_->SortStack(stack);
  RedrawStackItem(stack);
  if (!stack.StackOpen)
    StartBounceOf(stack);
  SaveDockItems();
}

// Works on folder stacks as well as hand-made ones. The order is stored before the sort, and saved
// even if the entries already stood in that order.
void TfrmKelvDock::SortStackBy(TDock* target, uint8_t order) {
  TDock* stack = StillOnDock(target);
  if (stack == nullptr || !stack->IsStack)
    return;
  SetStackOrder(*stack, order);
  itemEnvironment_->SortStack(*stack);
  RedrawStackItem(*stack);
  SaveDockItems();
}

// The stack window reads the view when it next opens.
void TfrmKelvDock::ShowStackAs(TDock* target, uint8_t view) {
  TDock* stack = StillOnDock(target);
  if (stack == nullptr || !stack->IsStack)
    return;
  SetStackView(*stack, view);
  SaveDockItems();
}

void TfrmKelvDock::ChooseStackIcon(TDock* target) {
  const TDock* before = StillOnDock(target);
  // Copied as a string because the item may be gone by the time the dialog closes; the copy only
  // tells the dialog which picture is current.
  const std::string current = before != nullptr ? before->StackIcon : std::string();
  dockMenu_->Hide();
  const auto file =
      ChoosePicture(Handle(), ChoosePictureTexts{L"Icons files (*.png)", L"*.png"}, current);
  TDock* stack = StillOnDock(target);
  if (!file || stack == nullptr || !stack->IsStack)
    return;
  // The picture is loaded only once a file was chosen and the stack is known to be still there.
  SetStackIcon(*stack, *file, itemEnvironment_->LoadPicture(*file));
  RedrawStackItem(*stack);
  SaveDockItems();
}

void TfrmKelvDock::DropStackIconFromMenu(TDock* target) {
  TDock* stack = StillOnDock(target);
  if (stack == nullptr || !stack->IsStack)
    return;
  DropStackIcon(*stack);
  RedrawStackItem(*stack);
  SaveDockItems();
}

// Without a renderer this does nothing, and callers still go on to save the change they made. The
// item is prepared first, then CommitIcons brings the result to the icon window.
void TfrmKelvDock::RedrawStackItem(TDock& stack) {
  if (!renderer_)
    return;
  renderer_->PrepareItem(&stack, SlotDraw::Now);
  renderer_->CommitIcons();
}

}  // namespace qv::win
