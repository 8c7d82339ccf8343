#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/tasks/task_info.h"
#include "win/common/unique_handle.h"

namespace qv::win {

// The running processes the dock may look into, in the system's order, each
// with its executable's full path (empty when it can't be read). Processes
// that can't be opened at all (other users', protected ones) are left out;
// when the system can't list processes the list is empty.
//
// The list is asked for every second, so what stays the same costs next to
// nothing: a process seen before keeps its path, and its handle stays open
// meanwhile, which keeps the system from giving its id to another process.
// Only new ids are opened and read.
class TProcessLister {
 public:
  std::vector<TTaskInfo> List();

 private:
  struct Known {
    UniqueHandle Process;  // can be waited on
    std::string Path;
  };
  // Forgets the processes that ended since the last list.
  void DropEnded();

  std::unordered_map<uint32_t, Known> known_;
  std::wstring room_;
};

}  // namespace qv::win
