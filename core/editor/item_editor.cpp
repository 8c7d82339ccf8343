/*
 * Decides which editor controls take input and which picture shows first, and carries the five
 * texts between a record and the editor. The enabling comes first, since OkEnabled and both
 * picture choices take it as input. TDock and TStack go through the same two templates, so both
 * need fields with these five names.
 */
#include "core/editor/item_editor.h"

#include "core/dock/shell_place_paths.h"

namespace qv {
namespace {

template <typename Record>
EditorFields FieldsOfRecord(const Record& record) {
  // Filled by position: the order must match the members of EditorFields, where a swap of two
  // strings would still compile.
  return {record.Caption, record.Cmd, record.Arguments, record.WorkDir, record.Icon};
}

template <typename Record>
bool CopyBackInto(const EditorFields& fields, Record& record) {
  // Compared before the assignments, after which the two would be equal.
  const bool cmdChanged = record.Cmd != fields.Cmd;
  record.Caption = fields.Caption;
  record.Cmd = fields.Cmd;
  record.Arguments = fields.Arguments;
  record.WorkDir = fields.WorkDir;
  record.Icon = fields.Icon;
  return cmdChanged;
}

}  // namespace

EditorEnabling EnablingForItem(const TDock& item) {
  EditorEnabling enabling;
  enabling.Path = !item.IsStack && !SpecialItemIndex(item.Cmd).has_value();
  enabling.IconButtons = !item.IsStack;
  return enabling;
}

EditorEnabling EnablingForEntry(bool folderStack, bool cmdIsFolder) {
  EditorEnabling enabling;
  enabling.Caption = !folderStack;
  enabling.Path = !folderStack;
  enabling.IconButtons = !cmdIsFolder;
  return enabling;
}

bool OkEnabled(const EditorEnabling& enabling, const std::string& caption,
               const std::string& path) {
  // A locked path may be empty: a stack with just a caption can be confirmed.
  return !caption.empty() && (!enabling.Path || !path.empty());
}

EditorPicture InitialPictureForItem(const EditorEnabling& enabling, bool iconFileExists,
                                    bool isDirectory) {
  if (!enabling.IconButtons)
    return EditorPicture::None;
  if (iconFileExists)
    return EditorPicture::IconFile;
  // A directory without an icon file starts with no picture.
  return isDirectory ? EditorPicture::None : EditorPicture::ShellIcon;
}

EditorPicture InitialPictureForEntry(const EditorEnabling& enabling, bool iconFileExists) {
  if (!enabling.IconButtons)
    return EditorPicture::None;
  return iconFileExists ? EditorPicture::IconFile : EditorPicture::ShellIcon;
}

EditorFields FieldsOf(const TDock& item) {
  return FieldsOfRecord(item);
}

EditorFields FieldsOf(const TStack& entry) {
  return FieldsOfRecord(entry);
}

bool CopyBack(const EditorFields& fields, TDock& item) {
  return CopyBackInto(fields, item);
}

bool CopyBack(const EditorFields& fields, TStack& entry) {
  return CopyBackInto(fields, entry);
}

}  // namespace qv
