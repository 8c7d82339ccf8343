#pragma once

#include <string>

namespace qv::win {

// Lets the user drag one file to the shell (or any drop target) with the
// button that is held now. Returns when the drag ends; true when the file
// was dropped somewhere. Needs OLE on the calling thread.
bool DragFileOut(const std::string& utf8Path);

}  // namespace qv::win
