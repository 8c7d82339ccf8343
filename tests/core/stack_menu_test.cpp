/*
 * Builds the pop-up menu of a stack from its entries and from a fake set of folders. The root
 * level comes from the stack's own entries, while sub-menus are listed from the folders, one level
 * ahead of what is on show. FillSubMenusAhead adds the next level once a sub-menu is about to need
 * it. Each click gets its data from the menu item's payload, so the menu doesn't depend on the
 * stack after it is built.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/menu/stack_menu.h"
#include "tests/core/support/fake_menu_platform.h"

namespace qv {
namespace {

// Folders by full path (with the trailing backslash), each with its names in
// listing order; anything else is a file.
class FakeFiles : public StackMenuFiles {
 public:
  std::map<std::string, std::vector<std::string>> Folders;
  std::vector<std::string> Listed;

  // Accepts the path with or without its trailing backslash, but not an empty one, since it looks
  // at the last character.
  bool IsFolder(const std::string& path) override {
    return Folders.contains(path.back() == '\\' ? path : path + '\\');
  }
  std::vector<std::string> List(const std::string& folder) override {
    // Recorded even for unknown folders, so a test can see each listing that was asked for.
    Listed.push_back(folder);
    auto found = Folders.find(folder);
    return found == Folders.end() ? std::vector<std::string>{} : found->second;
  }
};

std::string Captions(const TXMenuItems& list) {
  std::string text;
  for (int i = 0; i < list.Count(); ++i)
    text += (i > 0 ? "|" : "") + list[i].Caption();
  return text;
}

// Throws std::bad_any_cast if the item carries another type of payload. The reference points into
// the item and is good as long as the item is.
const TXStackMenuData& DataOf(const TXMenuItem& entry) {
  return std::any_cast<const TXStackMenuData&>(entry.Data);
}

class StackMenuTest : public ::testing::Test {
 protected:
  StackMenuTest() {
    files.Folders["C:\\Stack\\"] = {"b.txt", "Sub", ".hidden"};
    files.Folders["C:\\Stack\\Sub\\"] = {"Deeper", "c.txt"};
    files.Folders["C:\\Stack\\Sub\\Deeper\\"] = {"d.txt"};
    item.Cmd = "C:\\Stack";
    item.IsDirectory = true;
    item.IsStack = true;
    item.StackIsFolder = true;
    // The open entry stands first here, so that the menu has to move it to the end.
    AddEntry("Open", "C:\\Stack", true);
    AddEntry("b", "C:\\Stack\\b.txt");
    AddEntry("Sub", "C:\\Stack\\Sub");
  }
  void AddEntry(const char* caption, const char* cmd, bool openFolder = false) {
    TStack& entry = item.StackItems.emplace_back();
    entry.Caption = caption;
    entry.Cmd = cmd;
    entry.Arguments = std::string("-") + caption;
    entry.IsOpenFolder = openFolder;
  }

  // Must stay ahead of menu, which is constructed with it.
  test::FakeMenuPlatform platform;
  TXPopupMenu menu{platform};
  FakeFiles files;
  TDock item;
  TXMenuItem::ClickHandler click = [](TXMenuItem&) {};
};

TEST_F(StackMenuTest, EntriesInOrderWithTheOpenEntryLastAndFoldersOneLevelDown) {
  // The last caption is the one handed in, not the "Open" of the stack's entry.
  FillStackMenu(menu.Items(), item, "Öffnen", files, click);
  EXPECT_EQ(Captions(menu.Items()), "b|Sub|Öffnen");
  TXMenuItems& sub = menu.Items()[1].SubItems();
  EXPECT_EQ(Captions(sub), "Deeper|c.txt");
  // Only what the root shows is listed; the sub-menu's own folders wait.
  EXPECT_EQ(sub[0].SubItems().Count(), 0);
  // C:\Stack itself is not listed, as its content is already in the stack's entries.
  EXPECT_EQ(files.Listed, std::vector<std::string>{"C:\\Stack\\Sub\\"});

  FillSubMenusAhead(sub, files, click);
  EXPECT_EQ(Captions(sub[0].SubItems()), "d.txt");
  EXPECT_EQ(DataOf(sub[0].SubItems()[0]).Path, "C:\\Stack\\Sub\\Deeper\\d.txt");
}

TEST_F(StackMenuTest, PayloadsCarryCopiesThatOutliveARefill) {
  FillStackMenu(menu.Items(), item, "Open", files, click);
  // Empties the stack while the menu stands; payloads that pointed into the entries would now
  // dangle.
  item.StackItems.clear();
  const TXStackMenuData& b = DataOf(menu.Items()[0]);
  EXPECT_TRUE(b.FromEntry);
  EXPECT_EQ(b.Cmd, "C:\\Stack\\b.txt");
  EXPECT_EQ(b.Arguments, "-b");
  const TXStackMenuData& open = DataOf(menu.Items()[2]);
  // The open item carries just a path, whereas an item made from an entry has its command and
  // arguments.
  EXPECT_FALSE(open.FromEntry);
  EXPECT_EQ(open.Path, "C:\\Stack");
}

TEST_F(StackMenuTest, AStackThatIsNoFolderHasNoOpenEntryAndARebuildStartsOver) {
  FillStackMenu(menu.Items(), item, "Open", files, click);
  // The stack still has its open-folder entry; this flag alone keeps it out of the menu. Filling
  // the same menu again must replace the former items and not add to them.
  item.IsDirectory = false;
  FillStackMenu(menu.Items(), item, "Open", files, click);
  EXPECT_EQ(Captions(menu.Items()), "b|Sub");
}

}  // namespace
}  // namespace qv
