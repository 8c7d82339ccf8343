// What the dock does when a file of the user's cannot be saved: it says so
// once per file and goes on with what it holds in memory.
#include <windows.h>

#include "core/config/text_keys.h"
#include "win/app/dock_window.h"
#include "win/common/utf.h"

namespace qv::win {

void TfrmKelvDock::SaveDockOptions() {
  TellIfSaveFailed(services_.settings.FileName, qv::SaveOptions(options_, services_.settings));
}

void TfrmKelvDock::TellIfSaveFailed(const std::string& path, const io::WriteResult& result) {
  const std::string notice =
      saveNotices_.NoticeFor(path, result, services_.languages.GetText(TextId::SaveFailed));
  if (notice.empty())
    return;
  // Saves happen in the middle of start-up and of pointer handling, which a
  // modal box must not hold up, so it waits for the message loop. It has no
  // owner: the dock stays usable while it is open.
  uiQueue_.Post([text = Widen(notice)] {
    ::MessageBoxW(nullptr, text.c_str(), L"Quorvane Dock",
                  MB_OK | MB_ICONWARNING | MB_TOPMOST | MB_SETFOREGROUND);
  });
}

}  // namespace qv::win
