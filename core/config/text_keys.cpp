/*
 * Maps a TextId to its key by using the enumerator's value as an index into TextKeys, so the
 * enumeration and the table must stay in the same order.
 */
#include "core/config/text_keys.h"

#include <algorithm>

namespace qv {

// An entry inserted ahead of these in only one of the two stops the build.
static_assert(TextKeys[static_cast<int>(TextId::EnableMagnification)] == "enablemagnification");
static_assert(TextKeys[static_cast<int>(TextId::SkinIncorrect)] == "skinincorrect");
static_assert(TextKeys[static_cast<int>(TextId::SaveFailed)] == "savefailed");
static_assert(TextKeys[static_cast<int>(TextId::AllFiles)] == "allfiles");

std::string_view TextKey(TextId id) {
  const int index = static_cast<int>(id);
  if (index < 0 || static_cast<std::size_t>(index) >= TextKeys.size())
    return {};
  return TextKeys[static_cast<std::size_t>(index)];
}

bool IsSliderLabelPattern(TextId id) {
  return std::find(kSliderLabelPatterns.begin(), kSliderLabelPatterns.end(), id) !=
         kSliderLabelPatterns.end();
}

}  // namespace qv
