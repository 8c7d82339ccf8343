/*
 * Converts text between the host's UTF-8 and the two string forms plug-ins use: 8-bit text with a
 * count and a length in front of it, and BSTRs. Incoming strings are checked or measured by their
 * length field, then copied. Outgoing 8-bit ones live in a block owned by a TCallString or a
 * TIssuedStrings. Conversions between UTF-8 and the code page pass through UTF-16.
 */
#include "win/docklets/plugin_strings.h"

#include <oleauto.h>

#include <cstring>

#include "win/common/utf.h"

namespace qv::win {
namespace {

constexpr int32_t kConstantCount = -1;

// The copy works at any alignment, since a plug-in's pointer promises none.
int32_t ReadInt32(const char* at) {
  int32_t value = 0;
  std::memcpy(&value, at, sizeof value);
  return value;
}

// A count of -1 marks a constant, which the plug-in's string code never
// frees; the length comes next, then the text and its NUL.
std::string StringBlock(std::string_view ansi) {
  // For "abc" this is 12 bytes: the count at 0, the length 3 at 4, the text at 8 and the NUL at
  // 11. Pointers given out start at 8, so the length lies 4 bytes before them, where
  // CopyPluginString reads it.
  std::string block(8 + ansi.size() + 1, '\0');
  const int32_t header[2] = {kConstantCount, static_cast<int32_t>(ansi.size())};
  std::memcpy(block.data(), header, sizeof header);
  std::memcpy(block.data() + 8, ansi.data(), ansi.size());
  return block;
}

}  // namespace

std::optional<std::string> CopyPluginString(QvdString text) {
  if (text == nullptr)
    return std::string();
  const int32_t length = ReadInt32(text - 4);
  // The range is tested before text[length] is read, so a wild length is never used as an offset.
  if (length < 0 || length > kLongestPluginString || text[length] != '\0')
    return std::nullopt;
  return std::string(text, static_cast<size_t>(length));
}

std::string AnsiToUtf8(std::string_view ansi) {
  // MultiByteToWideChar fails on a length of 0, so empty text returns early.
  if (ansi.empty())
    return {};
  const int n =
      ::MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(n), L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), wide.data(), n);
  return Narrow(wide);
}

std::string Utf8ToAnsi(std::string_view utf8) {
  const std::wstring wide = Widen(utf8);
  if (wide.empty())
    return {};
  const int n = ::WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()),
                                      nullptr, 0, nullptr, nullptr);
  std::string ansi(static_cast<size_t>(n), '\0');
  ::WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), ansi.data(), n,
                        nullptr, nullptr);
  return ansi;
}

std::optional<std::string> Utf8ToAnsiExact(std::string_view utf8) {
  const std::wstring wide = Widen(utf8);
  if (wide.empty())
    return std::string();
  BOOL lossy = FALSE;
  // Without WC_NO_BEST_FIT_CHARS a character could become a similar one and leave lossy unset.
  const int n = ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(),
                                      static_cast<int>(wide.size()), nullptr, 0, nullptr, &lossy);
  if (n <= 0 || lossy)
    return std::nullopt;
  std::string ansi(static_cast<size_t>(n), '\0');
  ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()),
                        ansi.data(), n, nullptr, &lossy);
  // A round trip shows what the flag may not catch in every code page.
  if (lossy || AnsiToUtf8(ansi) != Narrow(wide))
    return std::nullopt;
  return ansi;
}

TCallString::TCallString(std::string_view ansi) : block_(StringBlock(ansi)) {}

std::string CopyPluginWideString(QvdWideString text) {
  if (text == nullptr)
    return {};
  return Narrow(std::wstring_view(text, ::SysStringLen(text)));
}

QvdString TIssuedStrings::Issue(std::string_view ansi) {
  const std::string key(ansi);
  if (const auto found = issued_.find(key); found != issued_.end())
    return found->second;
  // A list never moves its elements, so pointers already issued stay right as it grows, even for a
  // short block stored inside the std::string object itself.
  std::string& block = ansi_.emplace_back(StringBlock(ansi));
  issued_.emplace(key, block.data() + 8);
  return block.data() + 8;
}

void TIssuedStrings::Store(QvdWideString* result, std::string_view utf8) {
  if (result == nullptr)
    return;
  // The lookup compares pointers, not text; a value not in wide_ is overwritten without being
  // freed.
  const auto issued = wide_.find(*result);
  if (issued != wide_.end()) {
    ::SysFreeString(*issued);
    wide_.erase(issued);
  }
  const std::wstring wide = Widen(utf8);
  BSTR text = ::SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
  if (text != nullptr)
    wide_.insert(text);
  *result = text;
}

}  // namespace qv::win
