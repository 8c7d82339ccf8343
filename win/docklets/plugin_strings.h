#pragma once

#include <windows.h>

#include <cstddef>
#include <list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "sdk/qvdocklet.h"

namespace qv::win {

// The longest 8-bit string taken from a plug-in; a length field beyond it
// is no string's.
inline constexpr int32_t kLongestPluginString = 16 * 1024 * 1024;

// An 8-bit argument from a plug-in, copied: null is empty; nullopt when its
// length field is negative, too large, or not followed by the NUL.
std::optional<std::string> CopyPluginString(QvdString text);

// The system code page's 8-bit text and UTF-8. Characters the code page
// can't hold become '?'.
std::string AnsiToUtf8(std::string_view ansi);
std::string Utf8ToAnsi(std::string_view utf8);
// The same, but only when the code page holds every character exactly:
// nullopt rather than a '?' or a look-alike, which in a file name would
// name some other file or match several.
std::optional<std::string> Utf8ToAnsiExact(std::string_view utf8);

// An 8-bit string laid out as the plug-ins' strings are, for one call into
// a plug-in: valid while this object lives.
class TCallString {
 public:
  explicit TCallString(std::string_view ansi);
  QvdString Get() const { return block_.data() + 8; }

 private:
  std::string block_;
};

// A wide argument (a BSTR), copied as UTF-8: null is empty.
std::string CopyPluginWideString(QvdWideString text);

// Strings the host gives a plug-in. 8-bit ones are constants (reference
// count -1), so the plug-in's own string code never frees them; they stay
// valid until the library is freed, because a plug-in may keep them until
// its X_Finalization. Equal texts share one constant, so a plug-in that
// reads the same value again and again costs nothing more. Wide ones are
// BSTRs that become the plug-in's; the host frees one only when it finds it
// in a result variable again.
class TIssuedStrings {
 public:
  TIssuedStrings() = default;
  TIssuedStrings(const TIssuedStrings&) = delete;
  TIssuedStrings& operator=(const TIssuedStrings&) = delete;

  QvdString Issue(std::string_view ansi);
  // Stores a new BSTR of `utf8` in `*result`, freeing the old one only when
  // the host issued it.
  void Store(QvdWideString* result, std::string_view utf8);

 private:
  std::list<std::string> ansi_;                        // each: count, length, text, NUL
  std::unordered_map<std::string, QvdString> issued_;  // by text
  std::set<QvdWideString> wide_;
};

}  // namespace qv::win
