#include "core/tasks/process_ids.h"

namespace qv {
namespace {

// Past this a source that always fills its buffer is no process list.
constexpr size_t kMostProcessIds = size_t{1} << 22;

}  // namespace

std::optional<std::vector<uint32_t>> ListAllProcessIds(const ProcessIdSource& source,
                                                       size_t firstCapacity) {
  std::vector<uint32_t> ids(firstCapacity > 0 ? firstCapacity : 1);
  for (;;) {
    const std::optional<size_t> written = source(ids);
    if (!written)
      return std::nullopt;
    if (*written < ids.size() || ids.size() >= kMostProcessIds) {
      ids.resize(*written);
      return ids;
    }
    ids.resize(ids.size() * 2);
  }
}

}  // namespace qv
