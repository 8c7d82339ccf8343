#pragma once

#include <string>
#include <vector>

namespace qv::skinpack {

// "preview <package> <out.png>"; Windows builds only (it draws with GDI+).
int RunPreview(const std::vector<std::string>& args);

}  // namespace qv::skinpack
