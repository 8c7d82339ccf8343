#pragma once

#include <string>
#include <string_view>

namespace qv::win {

// The program keeps text in UTF-8 and converts only at the Windows boundary.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view wide);

}  // namespace qv::win
