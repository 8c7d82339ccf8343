/*
 * Looks up shell item paths by index and supplies the temporary folder, which is read once and
 * then kept.
 */
#include "win/shell/shell_places.h"

#include <windows.h>

#include "core/dock/shell_place_paths.h"
#include "win/common/utf.h"

namespace qv::win {
namespace {

std::string ReadTempFolder() {
  wchar_t buffer[MAX_PATH + 1];
  const DWORD n = ::GetTempPathW(MAX_PATH + 1, buffer);
  // On success the length excludes the NUL, at most 260 here; a larger value is the size needed,
  // with no usable path in the buffer.
  if (n == 0 || n > MAX_PATH)
    return {};
  std::string path = Narrow(std::wstring_view(buffer, n));
  if (!path.empty() && path.back() != '\\')
    path.push_back('\\');
  return path;
}

}  // namespace

std::string_view GetSpecialItemPath(int index) {
  if (index < 0 || index >= static_cast<int>(kSpecialItemPaths.size()))
    return {};
  return kSpecialItemPaths[static_cast<size_t>(index)];
}

const std::string& TempFolder() {
  // Initialised on the first call, once even with several threads; a failed read is kept too, as
  // an empty string.
  static const std::string folder = ReadTempFolder();
  return folder;
}

}  // namespace qv::win
