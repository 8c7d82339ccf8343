/*
 * Translates a set of change bits to words and back through one table, so both directions use the
 * same spelling. Bits 2 and 8 give "added,modified," and read back as 10.
 */
#include "core/config/change_kinds.h"

#include <array>
#include <cstddef>

namespace qv {
namespace {

struct KindWord {
  ChangeKind kind;
  std::string_view word;
};

// In the order the text lists them.
constexpr std::array<KindWord, 4> kWords{{
    {kChangeAdded, "added"},
    {kChangeModified, "modified"},
    {kChangeRemoved, "removed"},
    {kChangeName, "name"},
}};

ChangeKindSet KindOfWord(std::string_view word) {
  for (const KindWord& entry : kWords) {
    if (entry.word == word)
      return entry.kind;
  }
  // Zero adds no bit when the caller combines the results.
  return 0;
}

}  // namespace

std::string ChangeKindsToText(ChangeKindSet kinds) {
  std::string text;
  for (const KindWord& entry : kWords) {
    if ((kinds & entry.kind) == 0)
      continue;
    text += entry.word;
    text += ',';
  }
  return text;
}

ChangeKindSet TextToChangeKinds(std::string_view text) {
  ChangeKindSet kinds = 0;
  while (!text.empty()) {
    std::size_t comma = text.find(',');
    kinds |= KindOfWord(text.substr(0, comma));
    // Without a comma the rest is the last word, and removing it all ends the loop.
    text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
  }
  return kinds;
}

}  // namespace qv
