#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/stacks/folder_fill.h"

namespace qv::win {

// The names in `folder` (ending in "\"), whole and in any script, in the
// file system's order, with their attributes and times.
ListOutcome ListFolderFiles(const std::string& folder,
                            const std::function<ListStep(const ListedFile&)>& visit);

// The times of what `path` names (file or folder); none when nothing does.
std::optional<FileTimes> FileTimesOf(const std::string& path);

}  // namespace qv::win
