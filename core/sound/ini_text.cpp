/*
 * Reads and edits INI text in place, scanning it afresh on each call instead of keeping a parsed
 * form. One search serves both reading and writing: it reports where the value lies or, when the
 * key is missing, where its section ends. These places are offsets into the text, so they no
 * longer hold once the text has been changed.
 */
#include "core/sound/ini_text.h"

#include <optional>

#include "core/text/ascii_case.h"
#include "core/text/int_parse.h"

namespace qv {
namespace {

std::string_view Trim(std::string_view text) {
  // Lines are split at '\n' alone, so the '\r' of a CRLF break is still there and has to count as
  // blank.
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && blank(text.back()))
    text.remove_suffix(1);
  return text;
}

// Where a line starts and ends (without its line break) in the text.
struct Line {
  size_t Begin = 0;
  size_t End = 0;
};

// Calls `visit` with each line's place and content until it returns false. A break at the very end
// of the text doesn't produce another, empty line.
template <typename Visit>
void ForEachLine(const std::string& text, Visit&& visit) {
  size_t begin = 0;
  while (begin < text.size()) {
    size_t end = text.find('\n', begin);
    const size_t next = end == std::string::npos ? text.size() : end + 1;
    if (end == std::string::npos)
      end = text.size();
    if (!visit(Line{begin, end}, std::string_view(text).substr(begin, end - begin)))
      return;
    begin = next;
  }
}

std::optional<std::string_view> SectionName(std::string_view line) {
  line = Trim(line);
  // The length test also keeps size() - 2 below from wrapping on a lone "[". Text after the
  // closing bracket means the line is no section header.
  if (line.size() < 2 || line.front() != '[' || line.back() != ']')
    return std::nullopt;
  return Trim(line.substr(1, line.size() - 2));
}

struct Found {
  bool SectionSeen = false;
  size_t SectionEnd = 0;      // just after the section's last line
  std::optional<Line> Value;  // the value's place in the key's line
};

Found Find(const std::string& text, std::string_view section, std::string_view key) {
  Found found;
  bool inside = false;
  ForEachLine(text, [&](Line line, std::string_view content) {
    if (auto name = SectionName(content)) {
      // The next header ends the search, so a second section of the same name further down is not
      // looked at.
      if (inside)
        return false;
      inside = EqualsIgnoringAsciiCase(*name, section);
      found.SectionSeen = found.SectionSeen || inside;
      // Set for other sections as well; it means something only when SectionSeen is true.
      found.SectionEnd = line.End;
      return true;
    }
    if (!inside)
      return true;
    found.SectionEnd = line.End;
    const size_t equals = content.find('=');
    const std::string_view trimmed = Trim(content);
    if (equals == std::string_view::npos || trimmed.starts_with(';'))
      return true;
    if (!EqualsIgnoringAsciiCase(Trim(content.substr(0, equals)), key))
      return true;
    // The value runs from the first '=' to the line's end, so it may contain further '=' signs; a
    // '\r' before the break is still included.
    found.Value = Line{line.Begin + equals + 1, line.End};
    return false;
  });
  return found;
}

}  // namespace

std::string TIniText::ReadString(std::string_view section, std::string_view key,
                                 std::string_view fallback) const {
  const Found found = Find(text_, section, key);
  if (!found.Value)
    return std::string(fallback);
  const Line value = *found.Value;
  return std::string(Trim(std::string_view(text_).substr(value.Begin, value.End - value.Begin)));
}

bool TIniText::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
  const auto number = ParseInteger(ReadString(section, key, ""));
  return number ? *number != 0 : fallback;
}

void TIniText::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  const Found found = Find(text_, section, key);
  if (found.Value) {
    size_t end = found.Value->End;
    // Keeping the '\r' out of the replaced range leaves a CRLF break whole. Blanks around the old
    // value do go: "A= 1" becomes "A=2".
    if (end > found.Value->Begin && text_[end - 1] == '\r')
      --end;
    text_.replace(found.Value->Begin, end - found.Value->Begin, value);
    return;
  }
  // After the section's last line, or at the end; a last line without its
  // break gets one first.
  const size_t at = found.SectionSeen ? found.SectionEnd : text_.size();
  std::string line;
  if (at >= text_.size() && !text_.empty() && text_.back() != '\n')
    line.append("\r\n");
  if (!found.SectionSeen)
    line.append("[").append(section).append("]\r\n");
  line.append(key).append("=").append(value).append("\r\n");
  // Here `at` is the '\n' that ends the section's last line, so the new line goes one past it. In
  // "[Main]\nA=1\n[X]" that '\n' is at 10 and the insertion at 11, just before "[X]".
  if (at < text_.size())
    text_.insert(at + 1, line);
  else
    text_.append(line);
}

}  // namespace qv
