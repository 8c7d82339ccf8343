// Feeds arbitrary bytes to the reader of add-to-stack requests as a mapped
// view, with a size the first bytes pick: it must read nothing outside the
// view (each call gets an allocation of exactly the view), and a request it
// gives must be one the block really holds.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "core/stacks/add_stack_block.h"
#include "fuzz/require.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2)
    return 0;
  // The size the sender claims: often near the view's, sometimes far off.
  const uint64_t claimed = data[0] & 0x80 ? uint64_t{data[1]} << (data[0] & 0x3F)
                                          : size - 2 + static_cast<int8_t>(data[1]);
  const std::vector<char> view(data + 2, data + size);
  const qv::AddStackBlock block =
      qv::ReadAddStackBlock(claimed, std::string_view(view.data(), view.size()));
  Require(block.Answer == qv::kAddStackAnswerDone);
  const bool readable = qv::AddStackSizeAccepted(claimed) && claimed <= view.size();
  if (!readable) {
    Require(!block.WriteModeBack && !block.Request);
    return 0;
  }
  int32_t mode = 0;
  std::memcpy(&mode, view.data(), 4);  // the fuzz hosts are little-endian
  Require(block.WriteModeBack == (mode != 0 && mode != 1));
  if (!block.Request)
    return 0;
  const std::string& path = block.Request->Path;
  Require(block.Request->AsFile == (mode == 1));
  Require(!path.empty() && path.size() < qv::kAddStackPathLimit);
  Require(path.size() + 5 <= claimed);
  Require(std::memcmp(view.data() + 4, path.data(), path.size()) == 0);
  Require(path.find('\0') == std::string::npos && view[4 + path.size()] == '\0');
  return 0;
}
