/*
 * Cuts a path down to its last component, and drops the extension when the file exists.
 */
#include "win/shell/base_name.h"

#include <cstddef>

#include "core/io/file_store.h"

namespace qv::win {

std::string ExtractBaseName(std::string_view path) {
  const std::size_t separator = path.find_last_of("\\:");
  std::string_view name = separator == std::string_view::npos ? path : path.substr(separator + 1);
  if (io::FileExists(std::string(path))) {
    // Only the last dot counts, so an existing a.b.exe gives a.b.
    const std::size_t dot = name.rfind('.');
    if (dot != std::string_view::npos)
      name = name.substr(0, dot);
  }
  return std::string(name);
}

}  // namespace qv::win
