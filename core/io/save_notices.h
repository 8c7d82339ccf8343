#pragma once

#include <set>
#include <string>
#include <string_view>

#include "core/io/file_store.h"

namespace qv::io {

// Failed saves of the files users own, told once per file for each run: a
// folder that cannot be written would otherwise bring up a message after
// every change. The dock goes on with what it holds in memory meanwhile.
class TSaveNotices {
 public:
  // The message for a failed save of `path`: `pattern` with the path in
  // place of its "%s" (the path alone for an empty pattern), then the
  // system's reason on a line of its own.
  // Empty when the save went through, when nothing was written at all (no
  // system error: the caller kept an unreadable file as it is), and when
  // this file's failure was told before.
  std::string NoticeFor(const std::string& path, const WriteResult& result,
                        std::string_view pattern);

 private:
  std::set<std::string> told_;
};

}  // namespace qv::io
