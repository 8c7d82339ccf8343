// skinpack preview: the Windows tool can also draw a skin's preview strip,
// the same picture the settings dialog shows.
#include <windows.h>

#include <cstdio>

#include "tools/skinpack/preview.h"
#include "win/skins/skin_preview.h"
#include "core/io/file_store.h"
#include "win/common/utf.h"
#include "win/graphics/gdiplus_session.h"

namespace qv::skinpack {

int RunPreview(const std::vector<std::string>& args) {
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: skinpack preview <package.kdsk> <out.png>\n");
    return 2;
  }
  wchar_t temp[MAX_PATH];
  ::GetTempPathW(MAX_PATH, temp);
  char folder[64];
  std::snprintf(folder, sizeof folder, "skinpack-preview-%lu\\",
                static_cast<unsigned long>(::GetCurrentProcessId()));
  std::string work = win::Narrow(temp) + folder;

  win::TGdiplusSession gdiplus;
  bool ok = BuildSkinPreview(args[1], work, args[2]);
  io::DeleteDirectoryTree(work);
  if (!ok) {
    std::fprintf(stderr, "skinpack: cannot draw a preview of %s\n", args[1].c_str());
    return 1;
  }
  return 0;
}

}  // namespace qv::skinpack
