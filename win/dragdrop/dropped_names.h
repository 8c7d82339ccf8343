#pragma once

#include <ole2.h>
#include <shellapi.h>

#include <optional>
#include <string>
#include <vector>

namespace qv::win {

// The names in a dropped file list, whole and exact, in UTF-8: each one's
// length is asked first and it is read wide, so no name is cut short or
// turned into something that would match other files.
std::vector<std::string> NamesInDrop(HDROP drop);

// The file list a drag carries; nullopt when it carries none.
std::optional<std::vector<std::string>> DroppedNames(IDataObject* data);

// Whether the drag is one the dock takes: a file list in which no name is
// empty (an empty list passes).
bool HasFiles(IDataObject* data);

}  // namespace qv::win
