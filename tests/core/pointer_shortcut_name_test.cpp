/*
 * Checks how a shortcut gets its file name. ShortcutName picks a text: the localized name for a
 * special place, otherwise the target's base name, then the caption. The choice goes through the
 * same cleaning as SafeFileName, which yields one valid Windows name whatever it is given.
 */
#include "core/pointer/shortcut_name.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "core/dock/shell_place_paths.h"

namespace qv {
namespace {

// Each forbidden character becomes one underscore, trailing dots and spaces go, and an empty
// remainder becomes "Shortcut". A reserved device name gets a leading underscore in any letter
// case, judged by the part before the first dot.
TEST(SafeFileNameTest, MakesOneValidWindowsFileName) {
  struct Case {
    std::string_view text;
    std::string_view name;
  };
  const Case cases[] = {
      {"Notepad", "Notepad"},
      {"..\\..\\evil", ".._.._evil"},
      {"a/b", "a_b"},
      {"C:\\Windows", "C__Windows"},
      {"what?<is>*this|\"", "what__is__this__"},
      {"tab\there\nnew", "tab_here_new"},
      {"name. . ", "name"},
      {"..", "Shortcut"},
      {" . ", "Shortcut"},
      {"", "Shortcut"},
      {"CON", "_CON"},
      {"con", "_con"},
      {"CON.txt", "_CON.txt"},
      {"Con .lnk", "_Con .lnk"},
      {"NUL.", "_NUL"},
      {"prn", "_prn"},
      {"Aux.tar.gz", "_Aux.tar.gz"},
      {"COM1", "_COM1"},
      {"lpt9.doc", "_lpt9.doc"},
      {"COM\xC2\xB9", "_COM\xC2\xB9"},
      {"CONSOLE", "CONSOLE"},
      {"COM10", "COM10"},
      {"LPT", "LPT"},
      {"my CON", "my CON"},
      {"Grüße", "Grüße"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SafeFileName(c.text), c.name);
  }
}

// The limit is 100 bytes, not characters.
TEST(SafeFileNameTest, LongNamesAreCutWithoutSplittingACharacter) {
  EXPECT_EQ(SafeFileName(std::string(150, 'x')), std::string(100, 'x'));
  // "é" takes two bytes; 99 'a' then "é" would need 101.
  EXPECT_EQ(SafeFileName(std::string(99, 'a') + "\xC3\xA9" + "b"), std::string(99, 'a'));
  // A cut that leaves a trailing dot drops it as well.
  EXPECT_EQ(SafeFileName(std::string(99, 'a') + ".b"), std::string(99, 'a'));
}

class ShortcutNameTest : public ::testing::Test {
 protected:
  std::string NameFor(std::string_view cmd, std::string_view caption, std::string_view baseName) {
    TDock item;
    item.Cmd = cmd;
    item.Caption = caption;
    return ShortcutName(item, baseName, names_);
  }

  // The colon shows that localized names are cleaned too.
  SpecialPlaceNames names_{"My computer", "Trash", "Control: panel"};
};

// The path in Cmd decides; caption and base name are ignored.
TEST_F(ShortcutNameTest, SpecialPlacesTakeTheirNamesInTheCurrentLanguage) {
  EXPECT_EQ(NameFor(kMyComputerPath, "Computer", "{20D04FE0}"), "My computer");
  EXPECT_EQ(NameFor(kTrashPath, "Bin", ""), "Trash");
  EXPECT_EQ(NameFor(kControlPanelPath, "", ""), "Control_ panel");
}

// An empty base name falls through to the caption, and an empty caption to the fallback.
TEST_F(ShortcutNameTest, OtherItemsTakeTheTargetsNameThenTheCaption) {
  struct Case {
    std::string_view baseName;
    std::string_view caption;
    std::string_view name;
  };
  const Case cases[] = {
      {"Tool", "My tool", "Tool"},
      {"", "My tool", "My tool"},
      {"", "Mail: inbox/2", "Mail_ inbox_2"},
      {"", "", "Shortcut"},
      {"CON", "Console", "_CON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(NameFor("C:\\Apps\\Tool.exe", c.caption, c.baseName), c.name);
  }
}

}  // namespace
}  // namespace qv
