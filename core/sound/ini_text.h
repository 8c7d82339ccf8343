#pragma once

#include <string>
#include <string_view>

namespace qv {

// An INI file's text, read and changed without losing its other lines.
// Sections and keys are matched ignoring ASCII case; the first of several
// equal keys counts. Lines that are neither a section, a key nor a comment
// are kept and ignored, so text that is no INI at all reads as empty.
class TIniText {
 public:
  TIniText() = default;
  explicit TIniText(std::string text) : text_(std::move(text)) {}

  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view fallback) const;
  // Delphi's way: a non-zero integer is true; anything else gives `fallback`.
  bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;
  // Sets the key, adding it (and the section) when missing.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);

  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace qv
