#pragma once

#include <string>
#include <vector>

// The skin author's tool: packs a folder of element images into a skin
// package, lists a package, and unpacks one. Arguments are UTF-8.
namespace qv::skinpack {

enum ExitCode : int { kOk = 0, kBadInput = 1, kUsage = 2 };

// `args` without the program name. Reports go to stdout, errors to stderr.
int Run(const std::vector<std::string>& args);

}  // namespace qv::skinpack
