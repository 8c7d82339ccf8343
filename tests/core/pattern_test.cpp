/*
 * Checks the two FormatPattern overloads, one filling %d with an integer and the other %s with a
 * text. Both fill only the first placeholder of their own kind, turn %% into % and leave
 * everything else as it is.
 */
#include "core/text/pattern.h"

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(FormatPattern, FillsOnlyTheFirstIntegerPlaceholder) {
  struct Case {
    const char* pattern;
    int32_t value;
    const char* expected;
  } cases[] = {
      {"Icon size: %d px", 48, "Icon size: 48 px"},
      {"Panel opacity: %d%%", 70, "Panel opacity: 70%"},
      {"Deckkraft: %d %%", 5, "Deckkraft: 5 %"},
      {"%d", -20, "-20"},
      {"%d", std::numeric_limits<int32_t>::min(), "-2147483648"},
      {"", 1, ""},
      {"no placeholder", 1, "no placeholder"},
      {"100%%", 1, "100%"},
      {"%", 1, "%"},
      {"ends with %", 1, "ends with %"},
      {"%%%d", 7, "%7"},
      {"%%d", 7, "%d"},
      {"%%%%d", 7, "%%d"},
      {"%d%d", 1, "1%d"},
      {"%d %%d %d%%", 2, "2 %d %d%"},
      {"%n%d", 3, "%n3"},
      {"%s %d", 3, "%s 3"},
      {"%x %1 %5d %-d", 9, "%x %1 %5d %-d"},
      {"%D", 9, "%D"},
  };
  // Pairs are taken from the left: in "%%%d" the first two signs become one % and the rest is the
  // placeholder, giving "%7", whereas "%%d" holds no placeholder. Folding goes on after the number
  // is placed, so a later %d stays but a later %% still shrinks.
  for (const Case& c : cases)
    EXPECT_EQ(FormatPattern(c.pattern, c.value), c.expected) << c.pattern;
}

TEST(FormatPattern, FillsOnlyTheFirstTextPlaceholder) {
  struct Case {
    const char* pattern;
    const char* text;
    const char* expected;
  } cases[] = {
      {"The skin package \"%s\" is damaged.", "Blue.kdsk",
       "The skin package \"Blue.kdsk\" is damaged."},
      {"Das Skin-Paket „%s“ ist beschädigt.", "Grün.kdsk",
       "Das Skin-Paket „Grün.kdsk“ ist beschädigt."},
      {"%s", "", ""},
      {"%s%s%n", "X", "X%s%n"},
      {"%d %s", "t", "%d t"},
      {"%%s%s", "v", "%sv"},
      {"100%%", "v", "100%"},
      {"%", "v", "%"},
      {"a%", "v", "a%"},
      // The inserted text is never read as a pattern.
      {"[%s]", "%d%%%s", "[%d%%%s]"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatPattern(c.pattern, c.text), c.expected) << c.pattern;
}

}  // namespace
}  // namespace qv
