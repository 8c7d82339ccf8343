/*
 * Confirms with the user in the dock's language, then has the shell empty the recycle bin and
 * reports which of three ways it ended.
 */
#include "win/trash/empty_trash.h"

#include <shellapi.h>

#include <string>

#include "core/config/languages.h"
#include "win/common/utf.h"

namespace qv::win {

EmptyTrashResult AskAndEmptyTrash(HWND dockWindow, const TLanguages& languages) {
  const std::wstring question =
      Widen(TextOr(languages, TextId::AskEmptyTrash,
                   "Do you really want to permanently delete all items in the Recycle Bin?"));
  const std::wstring title =
      Widen(TextOr(languages, TextId::QuestionTitle, "Quorvane Dock - Question"));
  // Anything but a plain yes counts as declined, including the 0 returned when the box can't be
  // shown.
  if (::MessageBoxW(dockWindow, question.c_str(), title.c_str(), MB_ICONQUESTION | MB_YESNO) !=
      IDYES)
    return EmptyTrashResult::Declined;
  const HRESULT result = ::SHEmptyRecycleBinW(
      dockWindow, nullptr, SHERB_NOCONFIRMATION | SHERB_NOPROGRESSUI | SHERB_NOSOUND);
  return SUCCEEDED(result) ? EmptyTrashResult::Emptied : EmptyTrashResult::Failed;
}

}  // namespace qv::win
