#pragma once

#include <string>

namespace qv::win {

// The folder of the running executable, UTF-8, ending in a backslash.
// Everything the dock reads and writes lives there.
std::string ProgramFolder();

}  // namespace qv::win
