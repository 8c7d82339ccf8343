#pragma once

#include <string>
#include <vector>

namespace qv::win {

// The folders the recycle bin keeps its files in, as far as they exist now:
// the hidden bin folder of every fixed drive and, under Wine, the desktop's
// trash folder that Wine's shell recycles into. A change below any of them
// may change whether the bin is empty.
std::vector<std::wstring> RecycleBinFolders();

}  // namespace qv::win
