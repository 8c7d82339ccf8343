/*
 * Decodes a block holding a mode number and a NUL-terminated path. A block of unaccepted size, or
 * one longer than the view, yields the default result.
 */
#include "core/stacks/add_stack_block.h"

#include "core/skins/little_endian.h"

namespace qv {

bool AddStackSizeAccepted(uint64_t size) {
  return size >= kAddStackMinBlock && size <= kAddStackMaxBlock;
}

AddStackBlock ReadAddStackBlock(uint64_t size, std::string_view view) {
  AddStackBlock block;
  if (!AddStackSizeAccepted(size) || view.size() < size)
    return block;
  // All reads below use this copy, so what was checked is also what is returned, even if the
  // memory behind `view` changes.
  const std::string copy(view.substr(0, static_cast<size_t>(size)));
  const int32_t mode = le::ReadI32(copy, 0);
  // Set before the path is checked, so it is reported even when the path is rejected.
  block.WriteModeBack = mode != kAddStackModeAuto && mode != kAddStackModeFile;
  const std::string_view rest = std::string_view(copy).substr(kAddStackPathOffset);
  const size_t end = rest.find('\0');
  if (end == std::string_view::npos || end == 0 || end >= kAddStackPathLimit)
    return block;
  block.Request = AddStackRequest{mode == kAddStackModeFile, std::string(rest.substr(0, end))};
  return block;
}

}  // namespace qv
