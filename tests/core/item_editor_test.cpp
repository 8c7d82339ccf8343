/*
 * Checks the rules behind an item editor: which fields may be changed for a dock item or stack
 * entry, when OK can be pressed, which picture is shown first, and how edited fields get back into
 * the item. The enabling rules yield an EditorEnabling, which the OK rule and the picture rule
 * then take as input. FieldsOf and CopyBack make a round trip, tried on both TDock and TStack.
 */
#include "core/editor/item_editor.h"

#include <cctype>
#include <string>

#include <gtest/gtest.h>

#include "core/dock/shell_place_paths.h"

namespace qv {
namespace {

struct ItemCase {
  const char* name;
  std::string cmd;
  bool isStack;
  EditorEnabling expected;
};

// A shell place loses only its path field, since the command is what identifies it. A stack keeps
// only its caption, with or without a command.
TEST(ItemEditorTest, WhatAnItemLetsTheUserEdit) {
  std::string upperTrash(kTrashPath);
  // The capitals prove that shell places are recognised whatever their case. The cast to unsigned
  // char is needed because toupper is undefined for negative char values.
  for (char& c : upperTrash)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const ItemCase cases[] = {
      {"program", "C:\\Apps\\Tool.exe", false, {true, true, true}},
      {"empty command", "", false, {true, true, true}},
      {"trash", std::string(kTrashPath), false, {true, false, true}},
      {"trash in capitals", upperTrash, false, {true, false, true}},
      {"my computer", std::string(kMyComputerPath), false, {true, false, true}},
      {"control panel", std::string(kControlPanelPath), false, {true, false, true}},
      {"folder stack", "C:\\Data", true, {true, false, false}},
      {"hand-made stack", "", true, {true, false, false}},
  };
  for (const ItemCase& c : cases) {
    TDock item;
    item.Cmd = c.cmd;
    item.IsStack = c.isStack;
    const EditorEnabling got = EnablingForItem(item);
    EXPECT_EQ(got.Caption, c.expected.Caption) << c.name;
    EXPECT_EQ(got.Path, c.expected.Path) << c.name;
    EXPECT_EQ(got.IconButtons, c.expected.IconButtons) << c.name;
  }
}

// The two flags act separately: a folder stack blocks caption and path, a command that is a folder
// blocks the icon buttons, and both together leave nothing to edit.
TEST(ItemEditorTest, WhatAStackEntryLetsTheUserEdit) {
  struct Case {
    bool folderStack;
    bool cmdIsFolder;
    EditorEnabling expected;
  };
  const Case cases[] = {
      {false, false, {true, true, true}},
      {false, true, {true, true, false}},
      {true, false, {false, false, true}},
      {true, true, {false, false, false}},
  };
  for (const Case& c : cases) {
    const EditorEnabling got = EnablingForEntry(c.folderStack, c.cmdIsFolder);
    // Both flags as digits, so 10 in a failure means a folder stack with a command that is not a
    // folder.
    const std::string at = std::to_string(c.folderStack) + std::to_string(c.cmdIsFolder);
    EXPECT_EQ(got.Caption, c.expected.Caption) << at;
    EXPECT_EQ(got.Path, c.expected.Path) << at;
    EXPECT_EQ(got.IconButtons, c.expected.IconButtons) << at;
  }
}

// The caption is required in both modes. The path counts only while it can be edited, so Trash
// with an empty path passes.
TEST(ItemEditorTest, OkWantsACaptionAndAnEditablePath) {
  struct Case {
    bool pathEditable;
    std::string caption;
    std::string path;
    bool expected;
  };
  const Case cases[] = {
      {true, "Tool", "C:\\Tool.exe", true},
      {true, "", "C:\\Tool.exe", false},
      {true, "Tool", "", false},
      {false, "Trash", "", true},
      {false, "", "", false},
  };
  for (const Case& c : cases) {
    EditorEnabling enabling;
    enabling.Path = c.pathEditable;
    EXPECT_EQ(OkEnabled(enabling, c.caption, c.path), c.expected)
        << c.pathEditable << " '" << c.caption << "' '" << c.path << "'";
  }
}

// The second argument beats the third: when it is true the icon file is shown either way. With
// both false the shell's icon appears, and with only the third true there is no picture.
TEST(ItemEditorTest, PictureShownWhenTheEditorOpens) {
  const EditorEnabling icons{true, true, true};
  const EditorEnabling noIcons{true, false, false};
  EXPECT_EQ(InitialPictureForItem(icons, true, false), EditorPicture::IconFile);
  EXPECT_EQ(InitialPictureForItem(icons, true, true), EditorPicture::IconFile);
  EXPECT_EQ(InitialPictureForItem(icons, false, false), EditorPicture::ShellIcon);
  EXPECT_EQ(InitialPictureForItem(icons, false, true), EditorPicture::None);
  EXPECT_EQ(InitialPictureForItem(noIcons, true, false), EditorPicture::None);
  EXPECT_EQ(InitialPictureForEntry(icons, true), EditorPicture::IconFile);
  EXPECT_EQ(InitialPictureForEntry(icons, false), EditorPicture::ShellIcon);
  EXPECT_EQ(InitialPictureForEntry(noIcons, true), EditorPicture::None);
}

TEST(ItemEditorTest, CopyBackWritesAllFiveAndTellsACommandChange) {
  TDock item;
  item.Caption = "Old";
  item.Cmd = "C:\\Old.exe";
  item.Arguments = "-a";
  item.WorkDir = "C:\\";
  item.Icon = "C:\\old.png";
  // Not one of the edited fields, so CopyBack has to leave it alone.
  item.StackIcon = "kept.png";
  EditorFields fields = FieldsOf(item);
  EXPECT_EQ(fields.Caption, "Old");
  EXPECT_EQ(fields.Icon, "C:\\old.png");
  fields.Caption = "New";
  fields.Icon.clear();
  // The result speaks of the command: a new caption and a cleared icon give false, while the later
  // call with a new Cmd gives true.
  EXPECT_FALSE(CopyBack(fields, item));
  EXPECT_EQ(item.Caption, "New");
  EXPECT_EQ(item.Icon, "");
  EXPECT_EQ(item.StackIcon, "kept.png");
  fields.Cmd = "D:\\New.exe";
  fields.Arguments = "-b";
  fields.WorkDir = "D:\\";
  EXPECT_TRUE(CopyBack(fields, item));
  EXPECT_EQ(item.Cmd, "D:\\New.exe");
  EXPECT_EQ(item.Arguments, "-b");
  EXPECT_EQ(item.WorkDir, "D:\\");

  TStack entry;
  entry.Caption = "a.txt";
  entry.Cmd = "C:\\a.txt";
  entry.IsOpenFolder = false;
  EditorFields entryFields = FieldsOf(entry);
  entryFields.Caption = "Notes";
  entryFields.Icon = "C:\\n.png";
  EXPECT_FALSE(CopyBack(entryFields, entry));
  EXPECT_EQ(entry.Caption, "Notes");
  EXPECT_EQ(entry.Icon, "C:\\n.png");
  EXPECT_EQ(entry.Cmd, "C:\\a.txt");
}

}  // namespace
}  // namespace qv
