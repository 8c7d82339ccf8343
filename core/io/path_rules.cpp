/*
 * Pure text rules for paths and file names; nothing here touches the disk. The deletion check
 * tests for an absolute path before trimming, because trimming turns "/" into an empty string and
 * "C:\" into "C:", the forms the root checks then expect.
 */
#include "core/io/path_rules.h"

#include <algorithm>

#include "core/text/ascii_case.h"

namespace qv::io {
namespace {

bool IsSeparator(char c) {
  return c == '/' || c == '\\';
}

std::string_view TrimTrailingSeparators(std::string_view path) {
  while (!path.empty() && IsSeparator(path.back()))
    path.remove_suffix(1);
  return path;
}

bool IsDriveRoot(std::string_view trimmed) {
  return trimmed.size() == 2 && trimmed[1] == ':';
}

// "\\server\share" with nothing below it.
bool IsShareRoot(std::string_view trimmed) {
  if (trimmed.size() < 3 || !IsSeparator(trimmed[0]) || !IsSeparator(trimmed[1]))
    return false;
  std::string_view rest = trimmed.substr(2);
  // Counts the separators after the leading two: "server\share" has one and is a root,
  // "server\share\dir" has two and is not. A server name alone has none and is refused too.
  auto parts = std::count_if(rest.begin(), rest.end(), IsSeparator);
  return parts <= 1;
}

bool IsAbsolute(std::string_view path) {
  // The separator after the colon is required, since "C:dir" is relative to the drive's current
  // folder.
  if (path.size() >= 3 && path[1] == ':' && IsSeparator(path[2]))
    return true;
  return !path.empty() && IsSeparator(path[0]);
}

}  // namespace

bool IsDeletableTreePath(std::string_view path) {
  if (!IsAbsolute(path))
    return false;
  std::string_view trimmed = TrimTrailingSeparators(path);
  return !trimmed.empty() && !IsDriveRoot(trimmed) && !IsShareRoot(trimmed);
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
  // Without this check the subtraction below would wrap around for a suffix longer than the text.
  if (suffix.size() > text.size())
    return false;
  std::string_view tail = text.substr(text.size() - suffix.size());
  return std::equal(tail.begin(), tail.end(), suffix.begin(),
                    [](char a, char b) { return AsciiLower(a) == AsciiLower(b); });
}

bool LessIgnoringCase(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return AsciiLower(x) < AsciiLower(y); });
}

}  // namespace qv::io
