#pragma once

#include <ole2.h>

#include <string>

#include "win/shell/com_ptr.h"

namespace qv::win {

// The data of a drag of one file: the file list (CF_HDROP) that the shell
// and other drop targets take. The list is made anew for every request, so
// a target may ask for it as often and as late as it likes.
ComPtr<IDataObject> MakeFileDataObject(std::wstring path);

}  // namespace qv::win
