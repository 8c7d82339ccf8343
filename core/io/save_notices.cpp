#include "core/io/save_notices.h"

#include "core/text/pattern.h"

namespace qv::io {

std::string TSaveNotices::NoticeFor(const std::string& path, const WriteResult& result,
                                    std::string_view pattern) {
  if (result.Ok || result.SystemError == 0 || !told_.insert(path).second)
    return {};
  // A language file without the text still names the file.
  const std::string head = pattern.empty() ? path : FormatPattern(pattern, path);
  return head + "\n\n" + SystemErrorText(result.SystemError);
}

}  // namespace qv::io
