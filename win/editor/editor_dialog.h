#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "core/editor/item_editor.h"

namespace qv::win {

// What a caller fills the editor with.
struct EditorSetup {
  EditorFields Fields;
  EditorEnabling Enabling;
  EditorPicture Picture = EditorPicture::None;
  std::string SelectDirectoryTitle;  // the folder browser's title
};

// Shows the item editor modally over `owner` and returns what OK confirmed;
// nothing on Cancel (Escape, the close box) or when it cannot be shown.
std::optional<EditorFields> RunItemEditor(HWND owner, const EditorSetup& setup);

// The editor's window caption, which also finds it.
inline constexpr wchar_t kEditorCaption[] = L"Quorvane Dock - Editor";

}  // namespace qv::win
