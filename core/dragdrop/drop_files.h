#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qv {

// A stack entry made from a dropped file.
struct DroppedEntry {
  std::string Caption;
  std::string Cmd;
};

struct DropEntryServices {
  // A shortcut's target; empty when it can't be read.
  std::function<std::string(const std::string& link)> ResolveShortcut;
  // The name without folder and extension.
  std::function<std::string(const std::string& path)> BaseName;
};

// The entries a hand-made stack gets from dropped files, in drop order:
// each file itself, or a shortcut's target. A shortcut that can't be read
// gives nothing.
std::vector<DroppedEntry> EntriesFromDrop(const std::vector<std::string>& names,
                                          const DropEntryServices& services);

}  // namespace qv
