#include "win/launch/shell_open.h"

#include <shellapi.h>

#include <string>

#include "win/common/utf.h"

namespace qv::win {
namespace {

// The shell reads a null pointer as "use your default", an empty string not
// always: the working folder "" is not the same as none.
const wchar_t* OrNull(const std::wstring& text) {
  return text.empty() ? nullptr : text.c_str();
}

}  // namespace

bool ShellOpen(HWND owner, std::string_view file, std::string_view arguments,
               std::string_view directory) {
  const std::wstring wideFile = Widen(file);
  const std::wstring wideArguments = Widen(arguments);
  const std::wstring wideDirectory = Widen(directory);
  HINSTANCE result = ::ShellExecuteW(owner, nullptr, wideFile.c_str(), OrNull(wideArguments),
                                     OrNull(wideDirectory), SW_SHOW);
  // Values above 32 mean success: the documented way to read this result.
  return reinterpret_cast<INT_PTR>(result) > 32;
}

PathKind ProbePath(std::string_view path) {
  if (path.empty())
    return PathKind::Missing;
  const DWORD attributes = ::GetFileAttributesW(Widen(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES)
    return PathKind::Missing;
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? PathKind::Folder : PathKind::File;
}

}  // namespace qv::win
