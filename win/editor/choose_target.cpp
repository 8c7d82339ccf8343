#include "win/editor/choose_target.h"

#include "win/shell/choose_picture.h"
#include "win/shell/com_ptr.h"
#include "win/shell/shortcuts.h"

namespace qv::win {

std::optional<std::string> ChooseTarget(HWND owner, const std::string& current) {
  const ComApartment com;
  // The dialog would give a link without a file-system target as nothing
  // at all: links are resolved here instead.
  auto chosen = ChooseFile(owner, FileChoice{L"All Files (*.*)", L"*.*", false}, current);
  if (!chosen)
    return std::nullopt;
  return IsShortcutPath(*chosen) ? ResolveShortcut(*chosen) : *chosen;
}

}  // namespace qv::win
