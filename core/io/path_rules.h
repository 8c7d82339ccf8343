#pragma once

#include <string_view>
#include <vector>

namespace qv::io {

// Whether a tree under `path` may be deleted: absolute, and not a root
// ("/", "C:\", "C:/", "\\server\share\"). Separators may be / or \.
bool IsDeletableTreePath(std::string_view path);

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix);
bool LessIgnoringCase(std::string_view a, std::string_view b);

}  // namespace qv::io
