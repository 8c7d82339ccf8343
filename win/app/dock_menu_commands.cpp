// What the dock menu's entries do. Each command takes the menu's target
// first: hiding the menu forgets it, and a dialog lets the user change the
// dock meanwhile, so the target is checked again before it is used.
#include <array>
#include <cctype>

#include "core/config/languages.h"
#include "core/menu/popup_menu.h"
#include "core/skins/skin_elements.h"
#include "win/app/dock_window.h"
#include "win/launch/shell_open.h"
#include "win/launch/shell_place_maker.h"
#include "win/shell/base_name.h"
#include "win/shell/browse_folder.h"
#include "win/shell/choose_files.h"
#include "win/dock/item_image_shell.h"
#include "win/shell/shortcuts.h"
#include "win/trash/empty_trash.h"
#include "win/common/utf.h"

namespace qv::win {
namespace {

// Carries out the dock menu's entries, each bound by name to a method that receives the target as
// it was at the click. The adding commands create an item after that target, fill in its caption,
// command and picture, and end in FinishAdding, which opens the slot or lays the dock out again
// and then saves the list. Commands that show a dialog hide the menu first and pass the target
// through StillOnDock afterwards.
constexpr int kShellIconSize = 32;

// Only the text is lowered, so the tail must be given in lower case.
bool EndsWithIgnoringCase(std::string_view text, std::string_view tail) {
  if (text.size() < tail.size())
    return false;
  text.remove_prefix(text.size() - tail.size());
  for (std::size_t i = 0; i < tail.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != tail[i])
      return false;
  }
  return true;
}

// "C:\" and the like: the first backslash is the last character.
bool IsDriveRoot(std::string_view path) {
  const std::size_t slash = path.find('\\');
  // For "C:\" the backslash is at 2 and the size is 3, so it matches; "C:\Docs" has size 7 and
  // does not. A path without a backslash is no root.
  return slash != std::string_view::npos && slash + 1 == path.size();
}

// Everything up to and including the last "\" or ":".
std::string FolderPartOf(std::string_view path) {
  const std::size_t end = path.find_last_of("\\:");
  // "C:\Tools\a.exe" gives "C:\Tools\", and a bare "a.exe" gives an empty string.
  return std::string(end == std::string_view::npos ? std::string_view{} : path.substr(0, end + 1));
}

// A path that yields no base name is shown whole, so the caption is empty only for an empty path.
std::string CaptionFor(const std::string& path) {
  std::string base = ExtractBaseName(path);
  return base.empty() ? path : base;
}

}  // namespace

// All commands share one signature; those that need no target simply ignore the argument.
void TfrmKelvDock::ConnectMenuCommands() {
  ConnectCommands(std::array{
      NamedCommand{"N1", &TfrmKelvDock::AddFiles},
      NamedCommand{"N12", &TfrmKelvDock::AddFolder},
      NamedCommand{"N3", &TfrmKelvDock::AddSeparator},
      NamedCommand{"N31", &TfrmKelvDock::AddMyComputer},
      NamedCommand{"N33", &TfrmKelvDock::AddControlPanel},
      NamedCommand{"N34", &TfrmKelvDock::AddTrash},
      NamedCommand{"N30", &TfrmKelvDock::OpenInFileManager},
      NamedCommand{"N45", &TfrmKelvDock::CloseProgramFromMenu},
      NamedCommand{"N42", &TfrmKelvDock::EmptyTrashFromMenu},
      NamedCommand{"N2", &TfrmKelvDock::RemoveFromDock},
      NamedCommand{"N6", &TfrmKelvDock::CloseDock},
      NamedCommand{"N20", &TfrmKelvDock::OpenParameters},
  });
}

// The target is passed as a pointer value, so the command keeps it even after hiding the menu has
// cleared MenuTarget.
void TfrmKelvDock::ConnectCommand(std::string_view name, MenuCommand run) {
  dockMenu_->FindItem(name)->OnClick = [this, run](TXMenuItem&) {
    (this->*run)(items_.Refs.MenuTarget);
  };
}

// Compares addresses and never reads through the argument, so an item deleted meanwhile can be
// passed. Null, or an item no longer listed, gives null.
TDock* TfrmKelvDock::StillOnDock(TDock* item) const {
  for (TDock* i = items_.First(); i != nullptr; i = i->Next) {
    if (i == item)
      return item;
  }
  return nullptr;
}

// A new slot may cut short a slide, a closing slot or an earlier opening. Each one reported is
// settled on screen and its timer stopped before the opening timer starts for this item.
void TfrmKelvDock::OpenSlotFor(TDock& item) {
  AddStart start = addDelete_.AddItemAnimated(item);
  if (start.SettledSlide) {
    timers_.Stop(DockTimer::Slide);
    renderer_->DrawItem(start.SettledSlide);
    renderer_->CommitIcons();
  }
  // The finished deletion is not saved here, because FinishAdding saves the list once at its end.
  if (start.DeletionFinished) {
    timers_.Stop(DockTimer::SlotClosing);
    Relayout(Recompose::Missing, Repaint::WhatChanged);
  }
  if (start.SettledAdding) {
    renderer_->PrepareItem(start.SettledAdding, SlotDraw::Now);
    renderer_->CommitIcons();
  }
  timers_.Start(DockTimer::SlotOpening, kAddedTimerMs);
  // OnSlotOpeningTick clears this once its timer has stopped.
  renderContext_.AddOrDeleteAnimating = true;
}

void TfrmKelvDock::FinishAdding(TDock& item, AddMotion motion) {
  if (motion == AddMotion::Animated) {
    OpenSlotFor(item);
    services_.sounds.Play("OnAddItem");
  } else {
    Relayout(Recompose::Missing, Repaint::All);
  }
  // A program that runs already shows as running on its new icon at once.
  RefreshTaskMarks();
  SaveDockItems();
}

void TfrmKelvDock::FillItemFromPath(TDock& item, std::string path) {
  if (EndsWithIgnoringCase(path, ".lnk")) {
    // A shortcut is replaced by what it points to; one that does not resolve stays on the dock as
    // the .lnk path itself. This comes before the caption and command, which are both taken from
    // the final path.
    std::string target = ResolveShortcut(path);
    if (!target.empty())
      path = std::move(target);
  }
  item.Caption = CaptionFor(path);
  item.Cmd = path;
  // A folder becomes a stack and skips the ordinary picture request.
  if (ProbePath(path) == PathKind::Folder) {
    MakeFolderStackOf(item);
    return;
  }
  itemEnvironment_->RequestItemPicture(item);
}

void TfrmKelvDock::AddFiles(TDock* target) {
  dockMenu_->Hide();
  const ChooseFilesTexts texts{
      Widen(TextOr(services_.languages, TextId::ChooseFiles, "Add files to the dock")),
      Widen(TextOr(services_.languages, TextId::AllFiles, "All Files (*.*)"))};
  const auto paths = ChooseFiles(Handle(), texts);
  if (!paths)
    return;
  // Looked up only now, since the dialog ran in between and the item may have gone.
  TDock* after = StillOnDock(target);
  // Each goes directly after the target, so the last chosen ends up first.
  TDock* added = nullptr;
  // Choosing A, B and C after target T leaves T, C, B, A.
  for (const std::string& path : *paths) {
    added = items_.NewItem(after, ItemKind::Normal);
    FillItemFromPath(*added, path);
  }
  // The slot animation handles a single item, so several files appear at once with one relayout.
  FinishAdding(*added, paths->size() == 1 ? AddMotion::Animated : AddMotion::AtOnce);
  FollowTrash();
}

void TfrmKelvDock::AddFolder(TDock* target) {
  dockMenu_->Hide();
  std::string path;
  const std::string title = TextOr(services_.languages, TextId::SelectDirectory, "Select a folder");
  if (!BrowseForFolder(Handle(), title, "", path) || path.empty())
    return;
  TDock* item = items_.NewItem(StillOnDock(target), ItemKind::Normal);
  item->Caption = CaptionFor(path);
  item->Cmd = path;
  // Unlike a folder picked through AddFiles, this one stays a plain folder icon and does not
  // become a stack.
  item->IsDirectory = true;
  // Only a drive root asks the shell for its own icon. Other folders, and a root whose icon came
  // back with no width, take the skin's folder picture below.
  if (IsDriveRoot(path)) {
    TGdipBitmap icon = MakeShellIconPicture(path, kShellIconSize, kShellIconSize);
    if (icon.Width() > 0)
      item->Image = BitmapPtr(new TGdipBitmap(std::move(icon)));
  }
  if (!item->Image || item->Image->Width() == 0)
    item->Image = itemEnvironment_->SkinImageCopy(static_cast<int>(SkinElement::Folder));
  itemEnvironment_->WatchFolder(*item);
  FinishAdding(*item, AddMotion::Animated);
}

// No dialog runs here, so the target cannot have left the dock and needs no second check.
void TfrmKelvDock::AddSeparator(TDock* target) {
  TDock* item = items_.NewItem(target, ItemKind::Break);
  FinishAdding(*item, AddMotion::Animated);
}

void TfrmKelvDock::AddSpecial(TDock* target, SpecialItem which) {
  TDock* item = items_.NewItem(target, ItemKind::Normal);
  SpecialItemFields fields = MakeSpecialItem(which, services_.skins);
  // FollowUp is read before the fields are moved into the item.
  if (fields.FollowUp == AfterAdding::ForgetTrashContents)
    trash_.ForgetContents();
  FillSpecialItem(*item, std::move(fields));
  FinishAdding(*item, AddMotion::Animated);
  FollowTrash();
}

void TfrmKelvDock::AddMyComputer(TDock* target) {
  AddSpecial(target, SpecialItem::MyComputer);
}

void TfrmKelvDock::AddControlPanel(TDock* target) {
  AddSpecial(target, SpecialItem::ControlPanel);
}

void TfrmKelvDock::AddTrash(TDock* target) {
  AddSpecial(target, SpecialItem::Trash);
}

void TfrmKelvDock::OpenInFileManager(TDock* target) {
  if (target == nullptr)
    return;
  // A folder stack opens its own folder; any other item opens the folder its command lies in. A
  // command with neither backslash nor colon gives an empty string, and nothing is opened.
  const std::string folder =
      target->IsStack && target->StackIsFolder ? target->Cmd : FolderPartOf(target->Cmd);
  if (!folder.empty())
    ShellOpen(Handle(), folder, "", "");
}

void TfrmKelvDock::EmptyTrashFromMenu(TDock*) {
  dockMenu_->Hide();
  AskAndEmptyTrash(Handle(), services_.languages);
}

// The target is null when the menu was opened on the bare panel.
void TfrmKelvDock::RemoveFromDock(TDock* target) {
  if (target != nullptr)
    DeleteItem(*target, DeleteMode::Animated);
}

void TfrmKelvDock::CloseDock(TDock*) {
  // After the menu's own click handling is over.
  ::PostMessageW(Handle(), WM_CLOSE, 0, 0);
}

}  // namespace qv::win
