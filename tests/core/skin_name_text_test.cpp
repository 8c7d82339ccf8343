#include <gtest/gtest.h>

#include <string>

#include "core/skins/windows_1252.h"

namespace qv {
namespace {

TEST(SkinNameText, ConvertsBetweenWindows1252AndUtf8) {
  struct Case {
    std::string_view ansi;
    std::string_view utf8;
  } cases[] = {
      {"Glass 2", "Glass 2"},
      {"\xE9", "\xC3\xA9"},              // é
      {"\xA0\xFF", "\xC2\xA0\xC3\xBF"},  // no-break space, ÿ
      {"\x80", "\xE2\x82\xAC"},          // euro sign
      {"\x9F", "\xC5\xB8"},              // Ÿ
      {"\x99", "\xE2\x84\xA2"},          // trade mark sign
      {"\x81\x9D", "\xC2\x81\xC2\x9D"},  // undefined in the code page
      {std::string_view("a\0b", 3), std::string_view("a\0b", 3)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Windows1252ToUtf8(c.ansi), c.utf8);
    EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.ansi);
  }
}

TEST(SkinNameText, MarksWhatTheCodePageCannotHoldWithQuestionMarks) {
  struct Case {
    std::string_view utf8;
    std::string_view ansi;
  } cases[] = {
      {"\xE6\x97\xA5", "?"},          // CJK ideograph
      {"x\xF0\x9F\x98\x80y", "x?y"},  // emoji, four bytes
      {"\xC4\x80", "?"},              // Ā, two bytes but not in the code page
      {"\xC3", "?"},                  // cut short at the end
      {"\xC3(", "?("},                // continuation missing
      {"\xC0\xAF", "??"},             // overlong
      {"\xE0\x80\xAF", "???"},        // overlong, three bytes
      {"\xED\xA0\x80", "???"},        // surrogate
      {"\xF4\x90\x80\x80", "????"},   // above U+10FFFF
      {"\x80", "?"},                  // stray continuation byte
  };
  for (const Case& c : cases)
    EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.ansi);
}

TEST(SkinNameText, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte)
    all += static_cast<char>(byte);
  EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(all)), all);
}

}  // namespace
}  // namespace qv
