#pragma once

#include <string>
#include <string_view>

namespace qv::win {

// The last component of `path` (after the last "\" or ":"); for an existing
// file, without its extension. C:\Apps\Tool.exe gives Tool when the file
// exists and Tool.exe when it does not; the folder C:\My.Folder gives
// My.Folder; D: gives "".
std::string ExtractBaseName(std::string_view path);

}  // namespace qv::win
