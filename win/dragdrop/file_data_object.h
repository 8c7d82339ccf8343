#pragma once

#include <ole2.h>

#include <string>
#include <vector>

#include "win/shell/com_ptr.h"

namespace qv::win {

// The data of a drag of files: the file list (CF_HDROP) that the shell
// and other drop targets take. The list is made anew for every request, so
// a target may ask for it as often and as late as it likes.
ComPtr<IDataObject> MakeFileDataObject(std::wstring path);
// The same for several files, in this order.
ComPtr<IDataObject> MakeFileDataObject(std::vector<std::wstring> paths);

}  // namespace qv::win
