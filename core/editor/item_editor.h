#pragma once

#include <string>

#include "core/dock/dock_item.h"

namespace qv {

// The five texts the editor shows and gives back.
struct EditorFields {
  std::string Caption;
  std::string Cmd;
  std::string Arguments;
  std::string WorkDir;
  std::string Icon;  // empty: the target's own picture
};

// Which of the editor's controls take input. The caption edit is the
// path's partner only for folder stack entries, whose texts mirror the
// folder.
struct EditorEnabling {
  bool Caption = true;
  bool Path = true;  // path, parameters, work directory and "..."
  bool IconButtons = true;
};

// What the picture box shows when the editor opens.
enum class EditorPicture { None, IconFile, ShellIcon };

// A special place keeps its shell path and a stack its own command, so only
// their captions (and the special place's icon) are edited.
EditorEnabling EnablingForItem(const TDock& item);
// Entries of a folder stack mirror the folder: only their icon changes. A
// folder entry has no icon of its own.
EditorEnabling EnablingForEntry(bool folderStack, bool cmdIsFolder);

// OK needs a caption and, while the path can be edited, a path.
bool OkEnabled(const EditorEnabling& enabling, const std::string& caption, const std::string& path);

EditorPicture InitialPictureForItem(const EditorEnabling& enabling, bool iconFileExists,
                                    bool isDirectory);
EditorPicture InitialPictureForEntry(const EditorEnabling& enabling, bool iconFileExists);

EditorFields FieldsOf(const TDock& item);
EditorFields FieldsOf(const TStack& entry);

// Copies what OK confirmed into the item or entry. True when the command
// changed, which decides whether a folder item is looked at again.
bool CopyBack(const EditorFields& fields, TDock& item);
bool CopyBack(const EditorFields& fields, TStack& entry);

}  // namespace qv
