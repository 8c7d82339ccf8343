#include "win/trash/empty_trash.h"

#include <shellapi.h>

#include <string>

#include "core/config/languages.h"
#include "win/common/utf.h"

namespace qv::win {

EmptyTrashResult AskAndEmptyTrash(HWND dockWindow, const TLanguages& languages) {
  const std::wstring question = Widen(languages.GetText(TextId::AskEmptyTrash));
  if (::MessageBoxW(dockWindow, question.c_str(), L"Quorvane Dock - Question",
                    MB_ICONQUESTION | MB_YESNO) != IDYES)
    return EmptyTrashResult::Declined;
  const HRESULT result = ::SHEmptyRecycleBinW(
      dockWindow, nullptr, SHERB_NOCONFIRMATION | SHERB_NOPROGRESSUI | SHERB_NOSOUND);
  return SUCCEEDED(result) ? EmptyTrashResult::Emptied : EmptyTrashResult::Failed;
}

}  // namespace qv::win
