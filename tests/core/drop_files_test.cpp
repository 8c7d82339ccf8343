/*
 * Turns a list of dropped paths into dock entries with a command and a caption, keeping their
 * order. Resolving shortcuts and naming files are passed in as functions, so the test needs no
 * Windows shell.
 */
#include "core/dragdrop/drop_files.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

DropEntryServices Services() {
  return {
      [](const std::string& link) {
        // An empty result means that the shortcut could not be read.
        return link == "C:\\Links\\Editor.LNK" ? std::string("C:\\Tools\\editor.exe")
                                               : std::string();
      },
      [](const std::string& path) {
        const std::string name = path.substr(path.find_last_of('\\') + 1);
        // For ".hidden" the last dot is at position 0, so the name comes out empty and the caption
        // has to fall back.
        return name.substr(0, name.find_last_of('.'));
      },
  };
}

// Names are taken whole: spaces, long names and characters of any script
// reach the entry as they were dropped.
TEST(DropFilesTest, DroppedFilesBecomeEntriesInDropOrder) {
  // The letters c and d are written as 63 and 64 in hex because a plain one would be read as a
  // further digit of the escape before it.
  const std::string unicode =
      "C:\\Files\\\xC3\x9Cn\xC3\xAF\x63\xC3\xB8\x64\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC.txt";
  const std::string longName = "C:\\Files\\" + std::string(210, 'x') + ".txt";
  const std::vector<DroppedEntry> entries = EntriesFromDrop(
      {unicode, "C:\\Links\\Editor.LNK", "C:\\Links\\broken.lnk", longName, "C:\\Files\\.hidden"},
      Services());
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].Cmd, unicode);
  EXPECT_EQ(entries[0].Caption,
            "\xC3\x9Cn\xC3\xAF\x63\xC3\xB8\x64\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC");
  EXPECT_EQ(entries[1].Cmd, "C:\\Tools\\editor.exe") << "a shortcut gives its target";
  EXPECT_EQ(entries[1].Caption, "editor");
  EXPECT_EQ(entries[2].Cmd, longName) << "a shortcut that can't be read gives nothing";
  EXPECT_EQ(entries[3].Caption, "C:\\Files\\.hidden") << "no base name: the path itself";
}

}  // namespace
}  // namespace qv
