#pragma once

#include <string_view>

namespace qv {

// Whether UTF-8 `name` is an XML 1.0 Name, so that it can stand as an
// element's name in a file that parses again.
bool IsXmlName(std::string_view name);

}  // namespace qv
