#pragma once

#include <string_view>

namespace qv::win {

// Whether two UTF-8 paths name the same file as the file system sees
// names: equal ignoring letter case, for every script's letters.
bool SamePathIgnoringCase(std::string_view a, std::string_view b);

}  // namespace qv::win
