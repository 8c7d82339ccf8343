/*
 * Checks how a dock's item list is written as XML and read back, and what becomes of the file when
 * it is missing, malformed, unreadable or left over from an interrupted save. The text tests go
 * through ItemsToText and LoadItemsFromText, while the ItemFileTest fixture adds a real temporary
 * folder for LoadItems, SaveItems and LoadSpecialIcons. Other outside questions go to
 * FakeEnvironment, whose sets decide what exists and whose Calls log shows the order of requests.
 * Folder stacks are refilled from their folder on load, so their custom pictures return only when
 * LoadSpecialIcons runs afterwards.
 */
#include "core/dock/item_file.h"

#include <unistd.h>

#include <pugixml.hpp>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/dock/dock_data.h"
#include "core/dock/item_kind.h"
#include "core/dock/shell_place_paths.h"
#include "core/graphics/bitmap_portable.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// The form of std::equal with both end iterators also compares lengths, so a name that merely
// begins like the other does not match.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

// A desktop made of sets: paths exist when listed, and every call that
// reaches the outside world is logged in order.
class FakeEnvironment : public ItemFileEnvironment {
 public:
  // An item refers to a plug-in by its position in Plugins and to an instance by its position in
  // Instances, so neither vector may be reordered while items exist.
  struct Plugin {
    std::string Name;
    bool Loaded = true;
    std::vector<int32_t> Instances;  // persistent numbers by DockletID
  };

  std::set<std::string> Files;
  std::set<std::string> Folders;
  std::map<std::string, std::vector<std::string>> FolderContents;
  std::vector<Plugin> Plugins;
  // No test lists this folder as an item's own, so a return to it in the log can be told from a
  // move into a working folder.
  std::string Cwd = "/home";
  std::vector<std::string> Calls;
  // Handed out to docklets that come without a number. It lies well away from the 5 and 7 used in
  // the tests, so a fresh number is easy to spot.
  int32_t NextPersistentId = 100;

  // The existence checks and CurrentDirectory only answer and log nothing, so the expected logs
  // hold no lookups.
  bool FileExists(const std::string& path) override { return Files.contains(path); }
  bool FolderExists(const std::string& path) override { return Folders.contains(path); }
  std::string CurrentDirectory() override { return Cwd; }
  // Moves without asking whether the folder exists. The loader has to check first, and a wrong
  // move would show up in the log.
  void ChangeCurrentDirectory(const std::string& path) override {
    Calls.push_back("cd " + path);
    Cwd = path;
  }
  void PauseWorker() override { Calls.push_back("pause"); }
  void ResumeWorker() override { Calls.push_back("resume"); }
  // The current folder is logged too, because a relative command such as "a" can only be resolved
  // from the right folder.
  void RequestItemPicture(TDock& item) override {
    Calls.push_back("picture " + item.Cmd + " in " + Cwd);
  }
  void RequestEntryPicture(TDock&, TStack& entry) override {
    Calls.push_back("entry picture " + entry.Cmd + " " + entry.Icon);
  }
  void WatchFolder(TDock& item) override { Calls.push_back("watch " + item.Cmd); }
  // The map's operator[] gives an empty list for an unknown folder, so such a stack simply stays
  // empty. The path serves as both caption and command, and Icon is left unset, which lets a test
  // see where a picture came from.
  void FillFolderStack(TDock& stack) override {
    Calls.push_back("fill " + stack.Cmd);
    for (const std::string& path : FolderContents[stack.Cmd]) {
      TStack& entry = stack.StackItems.emplace_back();
      entry.Caption = entry.Cmd = path;
    }
  }
  void SortStack(TDock& stack) override { Calls.push_back("sort " + stack.Caption); }
  BitmapPtr LoadPicture(const std::string&) override { return NewBlankBitmap(3, 3); }
  // The width tells which element was copied.
  BitmapPtr SkinImageCopy(int element) override { return NewBlankBitmap(element, 1); }
  // A hit also creates an instance, so two items that name the same plug-in get slots 0/0 and 0/1.
  // A persistentId of 0 means none was saved and takes the next free number. Plug-ins that are not
  // loaded are passed over like unknown ones, and the log entry comes before the search, so failed
  // lookups appear as well.
  std::optional<DockletSlot> FindDocklet(const std::string& name, int32_t persistentId) override {
    Calls.push_back("docklet " + name);
    for (size_t i = 0; i < Plugins.size(); ++i) {
      Plugin& plugin = Plugins[i];
      if (!plugin.Loaded || !SameIgnoringCase(plugin.Name, name))
        continue;
      plugin.Instances.push_back(persistentId != 0 ? persistentId : NextPersistentId++);
      return DockletSlot{static_cast<int32_t>(i),
                         static_cast<int32_t>(plugin.Instances.size() - 1)};
    }
    return std::nullopt;
  }
  // Here and in DockletPersistentId, at() throws on a bad index, so an item with a wrong slot
  // fails its test instead of reading past the vector.
  std::string DockletName(int32_t index) override { return Plugins.at(index).Name; }
  int32_t DockletPersistentId(const TDock& item) override {
    return Plugins.at(item.DockletIndex).Instances.at(item.DockletID);
  }

  // For tests that care about one kind of call; the order of the log is kept.
  std::vector<std::string> CallsStartingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& call : Calls) {
      if (call.starts_with(prefix))
        found.push_back(call);
    }
    return found;
  }
};

// Starts as a Normal item. A test turns it into a stack, folder or docklet by setting fields
// through the returned pointer.
TDock* Add(TDockList& list, const std::string& caption, const std::string& cmd = {}) {
  TDock* item = list.AppendItem(ItemKind::Normal);
  item->Caption = caption;
  item->Cmd = cmd;
  return item;
}

void AddEntry(TDock& stack, const std::string& caption, const std::string& cmd,
              const std::string& icon = {}) {
  TStack& entry = stack.StackItems.emplace_back();
  entry.Caption = caption;
  entry.Cmd = cmd;
  entry.Icon = icon;
}

// A snapshot of the linked list in order, so that tests can index it. A load replaces the items,
// so the pointers must be fetched again after one.
std::vector<TDock*> Items(const TDockList& list) {
  std::vector<TDock*> items;
  for (TDock* item = list.First(); item != nullptr; item = item->Next)
    items.push_back(item);
  return items;
}

std::vector<std::string> Captions(const TDockList& list) {
  std::vector<std::string> captions;
  for (const TDock* item : Items(list))
    captions.push_back(item->Caption);
  return captions;
}

std::vector<std::string> EntryCmds(const TDock& stack) {
  std::vector<std::string> cmds;
  for (const TStack& entry : stack.StackItems)
    cmds.push_back(entry.Cmd);
  return cmds;
}

// The argument goes in unescaped, so callers pass ready markup and must escape any special
// characters themselves.
std::string Wrap(const std::string& items) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><items>" + items + "</items>";
}

// "name=text" for each child element, in document order.
std::vector<std::string> Keys(pugi::xml_node element) {
  std::vector<std::string> keys;
  // An element that holds only other elements has no text of its own, so a nested list shows up as
  // "items=".
  for (pugi::xml_node child : element.children())
    keys.push_back(std::string(child.name()) + "=" + child.text().get());
  return keys;
}

// Gives names only, for tests about numbering and order, where the contents would be noise.
std::vector<std::string> Names(pugi::xml_node element) {
  std::vector<std::string> names;
  for (pugi::xml_node child : element.children())
    names.push_back(child.name());
  return names;
}

struct ValueCase {
  const char* text;  // null: the element is missing
  int32_t integer;   // read with fallback -9
  bool boolean;      // read with fallback true
};

// A number must fill the whole text as an optional sign and decimal digits, and fit 32 bits;
// otherwise the fallback is returned. The booleans agree with the number's low byte: 256 is 0x100
// and ends in a zero byte, so it is false, while 257 leaves 1 and is true. INT32_MIN also ends in
// a zero byte, INT32_MAX in 0xFF.
TEST(DockDataTest, ReadsOnlyPlainDecimalNumbers) {
  const ValueCase cases[] = {
      {"1", 1, true},
      {"0", 0, false},
      {"-3", -3, true},
      {"+4", 4, true},
      {"256", 256, false},
      {"257", 257, true},
      {"$10", -9, true},
      {"0x10", -9, true},
      {" 1", -9, true},
      {"1 ", -9, true},
      {"", -9, true},
      {"abc", -9, true},
      {"2147483647", INT32_MAX, true},
      {"-2147483648", INT32_MIN, false},
      {"2147483648", -9, true},
      {"-", -9, true},
      {nullptr, -9, true},
  };
  for (const ValueCase& c : cases) {
    TDockData data;
    // A null text leaves the element out and an empty one writes an empty element. Both cases end
    // in the fallbacks.
    std::string element = c.text ? std::string("<Key>") + c.text + "</Key>" : "";
    ASSERT_TRUE(data.LoadFromText(Wrap("<Item1>" + element + "</Item1>")));
    // The readers look for their key below Current, so it has to point at Item1 before the first
    // read.
    data.Current = data.Items().first_child();
    std::string label = c.text ? c.text : "(missing)";
    EXPECT_EQ(data.ReadInteger("Key", -9), c.integer) << label;
    EXPECT_EQ(data.ReadBool("Key", true), c.boolean) << label;
  }
}

// The stack is Item2, its entries start again at Item2 and go on to Item3, and the item after it
// is Item6. Entries thus use up numbers of the outer list, so names can repeat between levels and
// leave gaps, and must not be taken for positions.
TEST(ItemFileSaveTest, ItemsAndEntriesShareOneCounter) {
  FakeEnvironment env;
  TDockList list;
  Add(list, "first");
  TDock* stack = Add(list, "stack");
  stack->IsStack = true;
  AddEntry(*stack, "a", "/a");
  AddEntry(*stack, "b", "/b");
  Add(list, "last");

  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(ItemsToText(list, env).c_str()));
  pugi::xml_node items = document.child("items");
  EXPECT_EQ(Names(items), (std::vector<std::string>{"Item1", "Item2", "Item6"}));
  EXPECT_EQ(Names(items.child("Item2").child("items")),
            (std::vector<std::string>{"Item2", "Item3"}));
}

// The whole text is compared, so key order, indentation, escaping and the final line break all
// count as part of the format.
TEST(ItemFileSaveTest, WritesEveryKindInItsKeyOrder) {
  FakeEnvironment env;
  // The docklet below has DockletID 0, which is a position in this list. The file gets the
  // persistent number found there, 7.
  env.Plugins = {{"Clock", true, {7}}};
  // The shortcut's /i/ed.png is not listed here and is still written: an item's own icon is saved
  // without asking whether the file exists.
  env.Files = {"/i/b.png"};
  TDockList list;
  TDock* shortcut = Add(list, "Editor", "/bin/ed");
  shortcut->Arguments = "-p";
  shortcut->WorkDir = "/tmp";
  shortcut->Icon = "/i/ed.png";
  shortcut->IsLocked = true;  // a file cannot be watched: not written
  // Left out of the file, and it takes no number either: the stack that follows is written as
  // Item2.
  Add(list, "minimized")->MinMaxWindow = std::make_unique<MinimizedWindow>();
  TDock* stack = Add(list, "Docs & <more>");
  stack->IsStack = true;
  stack->StackShow = 2;
  stack->StackSort = 1;
  AddEntry(*stack, "a", "/d/a.txt");
  AddEntry(*stack, "b", "/d/b.txt", "/i/b.png");
  list.AppendItem(ItemKind::Break)->Caption = "never written";
  TDock* docklet = list.AppendItem(ItemKind::Normal);
  docklet->DockletIndex = 0;
  docklet->DockletID = 0;
  TDock* folder = Add(list, "Home", "/d");
  // Being a directory is what lets IsLocked into the file here, unlike the shortcut above.
  folder->IsDirectory = true;
  folder->IsLocked = true;

  EXPECT_EQ(ItemsToText(list, env),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
            "<items>\n"
            "  <Item1>\n"
            "    <Caption>Editor</Caption>\n"
            "    <Cmd>/bin/ed</Cmd>\n"
            "    <Arguments>-p</Arguments>\n"
            "    <WorkDir>/tmp</WorkDir>\n"
            "    <Icon>/i/ed.png</Icon>\n"
            "  </Item1>\n"
            "  <Item2>\n"
            "    <Caption>Docs &amp; &lt;more&gt;</Caption>\n"
            "    <Cmd></Cmd>\n"
            "    <Arguments></Arguments>\n"
            "    <WorkDir></WorkDir>\n"
            "    <IsStack>1</IsStack>\n"
            "    <StackShow>2</StackShow>\n"
            "    <StackSort>1</StackSort>\n"
            "    <StackIsFolder>0</StackIsFolder>\n"
            "    <items>\n"
            "      <Item2>\n"
            "        <Caption>a</Caption>\n"
            "        <Cmd>/d/a.txt</Cmd>\n"
            "        <Arguments></Arguments>\n"
            "        <WorkDir></WorkDir>\n"
            "      </Item2>\n"
            "      <Item3>\n"
            "        <Caption>b</Caption>\n"
            "        <Cmd>/d/b.txt</Cmd>\n"
            "        <Arguments></Arguments>\n"
            "        <WorkDir></WorkDir>\n"
            "        <Icon>/i/b.png</Icon>\n"
            "      </Item3>\n"
            "    </items>\n"
            "  </Item2>\n"
            "  <Item6>\n"
            "    <IsBreak>1</IsBreak>\n"
            "  </Item6>\n"
            "  <Item7>\n"
            "    <IsDocklet>1</IsDocklet>\n"
            "    <DockletName>Clock</DockletName>\n"
            "    <DockletID>7</DockletID>\n"
            "  </Item7>\n"
            "  <Item8>\n"
            "    <Caption>Home</Caption>\n"
            "    <Cmd>/d</Cmd>\n"
            "    <Arguments></Arguments>\n"
            "    <WorkDir></WorkDir>\n"
            "    <IsLocked>1</IsLocked>\n"
            "  </Item8>\n"
            "</items>\n");
}

// setUp changes a new item with caption c and command /x. The keys are the complete list in order,
// so a surplus key fails just as a missing one does.
struct KeysCase {
  const char* name;
  std::function<void(TDock&)> setUp;
  std::vector<std::string> keys;
};

TEST(ItemFileSaveTest, WritesTheKeysEachKindOfItemNeeds) {
  // Written first for the kinds in this table, even when the value is empty.
  const std::vector<std::string> base = {"Caption=c", "Cmd=/x", "Arguments=", "WorkDir="};
  // Works on a copy, so that one case's extra keys do not leak into the next.
  auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> keys = base;
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
  };
  // StackType is not among them: it appears in the file only once a type is set, as the typed
  // stack case shows.
  const std::vector<std::string> stackKeys = {"IsStack=1", "StackShow=3", "StackSort=4"};
  auto stack = [](TDock& item) {
    item.IsStack = true;
    item.StackShow = 3;
    item.StackSort = 4;
  };
  auto plus = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // A hand-made stack writes its nested items element even when it has no entries, and a folder
  // stack writes none. IsLocked is written for directories as 0 or 1 and dropped for others.
  // StackIcon is written only while its file exists, so /gone.png leaves no key.
  const KeysCase cases[] = {
      {"file item loses IsLocked", [](TDock& item) { item.IsLocked = true; }, base},
      {"folder item keeps IsLocked",
       [](TDock& item) {
         item.IsDirectory = true;
         item.IsLocked = true;
       },
       with({"IsLocked=1"})},
      {"empty hand-made stack", stack, with(plus(stackKeys, {"StackIsFolder=0", "items="}))},
      {"typed stack",
       [&](TDock& item) {
         stack(item);
         item.StackType = 3;
       },
       with(plus(stackKeys, {"StackType=3", "StackIsFolder=0", "items="}))},
      {"watched folder stack with its picture",
       [&](TDock& item) {
         stack(item);
         // Loading a folder stack sets IsDirectory as well, so a stack built by hand needs both
         // flags to look like a loaded one. IsDirectory is what brings in the IsLocked key.
         item.StackIsFolder = item.IsDirectory = true;
         item.IsLocked = true;
         item.StackIcon = "/pile.png";
       },
       with(plus({"IsLocked=1"}, plus(stackKeys, {"StackIsFolder=1", "StackIcon=/pile.png"})))},
      {"stack picture that is gone",
       [&](TDock& item) {
         stack(item);
         item.StackIsFolder = item.IsDirectory = true;
         item.StackIcon = "/gone.png";
       },
       with(plus({"IsLocked=0"}, plus(stackKeys, {"StackIsFolder=1"})))},
  };
  for (const KeysCase& c : cases) {
    FakeEnvironment env;
    env.Files = {"/pile.png"};
    TDockList list;
    c.setUp(*Add(list, "c", "/x"));
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(ItemsToText(list, env).c_str()));
    EXPECT_EQ(Keys(document.child("items").child("Item1")), c.keys) << c.name;
  }
}

// Custom pictures of all folder stacks go into one specicons element, keyed by the entry's path
// and not by its stack. It is numbered from 0 across the stacks: b's picture file is gone and c
// has none, so d directly follows a as Item1.
TEST(ItemFileSaveTest, KeepsCustomPicturesOfFolderStackEntries) {
  FakeEnvironment env;
  env.Files = {"/i/a.png", "/i/d.png"};
  TDockList list;
  TDock* first = Add(list, "first", "/d1");
  first->IsStack = first->StackIsFolder = first->IsDirectory = true;
  AddEntry(*first, "a", "/d1/a", "/i/a.png");
  AddEntry(*first, "b", "/d1/b", "/i/gone.png");
  AddEntry(*first, "c", "/d1/c");
  // Comes out as Item2 although the stack before it has three entries, because entries of a folder
  // stack use up no item numbers.
  Add(list, "plain");
  TDock* second = Add(list, "second", "/d2");
  second->IsStack = second->StackIsFolder = second->IsDirectory = true;
  AddEntry(*second, "d", "/d2/d", "/i/d.png");

  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(ItemsToText(list, env).c_str()));
  pugi::xml_node items = document.child("items");
  EXPECT_EQ(Names(items), (std::vector<std::string>{"Item1", "specicons", "Item2", "Item3"}));
  pugi::xml_node icons = items.child("specicons");
  EXPECT_EQ(Names(icons), (std::vector<std::string>{"Item0", "Item1"}));
  EXPECT_EQ(Keys(icons.child("Item0")), (std::vector<std::string>{"file=/d1/a", "icon=/i/a.png"}));
  EXPECT_EQ(Keys(icons.child("Item1")), (std::vector<std::string>{"file=/d2/d", "icon=/i/d.png"}));
  // Folder stacks keep no entries of their own in the file.
  EXPECT_FALSE(items.child("Item1").child("items"));
}

// IsBreak beats the other kinds: the docklet and stack keys in the same element are not acted on,
// and only the caption is still read.
TEST(ItemFileLoadTest, SeparatorIsOnlyASeparator) {
  FakeEnvironment env;
  // The plug-in and the folder both exist, so if one of the ignored keys were acted on, a docklet,
  // watch or fill call would appear in Calls.
  env.Plugins = {{"Clock", true, {}}};
  env.Folders = {"/d"};
  TDockList list;
  ASSERT_TRUE(LoadItemsFromText(list,
                                Wrap("<Item1><IsBreak>1</IsBreak><Caption>Gap</Caption>"
                                     "<Cmd>/d</Cmd><IsDocklet>1</IsDocklet>"
                                     "<DockletName>Clock</DockletName><IsStack>1</IsStack>"
                                     "<StackIsFolder>1</StackIsFolder></Item1>"),
                                env));
  ASSERT_EQ(list.Count(), 1u);
  EXPECT_EQ(KindOf(*list.First()), DockItemKind::Separator);
  EXPECT_EQ(list.First()->Caption, "Gap");
  EXPECT_EQ(env.Calls, std::vector<std::string>{});

  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(ItemsToText(list, env).c_str()));
  // The caption read from the file is not written back; a separator is saved as IsBreak alone.
  EXPECT_EQ(Keys(document.child("items").child("Item1")), (std::vector<std::string>{"IsBreak=1"}));
}

struct ChoiceCase {
  const char* show;
  const char* sort;
  const char* type;
  uint8_t expectShow, expectSort, expectType;
};

// The highest accepted values are 3 for the view, 4 for the order and 5 for the type. 259, 260 and
// 261 are those numbers plus 256, so the range has to be checked before narrowing to uint8_t;
// otherwise they would wrap round to 3, 4 and 5 and be accepted.
TEST(ItemFileLoadTest, UnknownStackViewsOrdersAndTypesReadAsZero) {
  const ChoiceCase cases[] = {
      {"3", "4", "5", 3, 4, 5},    {"1", "2", "0", 1, 2, 0},       {"4", "5", "6", 0, 0, 0},
      {"-1", "-1", "-1", 0, 0, 0}, {"259", "260", "261", 0, 0, 0}, {"$2", "x", "", 0, 0, 0},
  };
  for (const ChoiceCase& c : cases) {
    FakeEnvironment env;
    TDockList list;
    ASSERT_TRUE(LoadItemsFromText(list,
                                  Wrap(std::string("<Item1><IsStack>1</IsStack><StackShow>") +
                                       c.show + "</StackShow><StackSort>" + c.sort +
                                       "</StackSort><StackType>" + c.type + "</StackType></Item1>"),
                                  env));
    const TDock& item = *list.First();
    EXPECT_EQ(item.StackShow, c.expectShow) << c.show;
    EXPECT_EQ(item.StackSort, c.expectSort) << c.sort;
    EXPECT_EQ(item.StackType, c.expectType) << c.type;
  }
}

TEST(ItemFileLoadTest, OnlyFolderItemsStayWatched) {
  FakeEnvironment env;
  env.Folders = {"/d"};
  TDockList list;
  // The list is shared by both passes, so a load that did not empty it first would leave four
  // items on the second. A failed ASSERT only leaves this lambda, and the test goes on.
  auto expectOnlyTheFolderLocked = [&](const std::string& text) {
    ASSERT_TRUE(LoadItemsFromText(list, text, env));
    std::vector<TDock*> items = Items(list);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_TRUE(items[0]->IsDirectory);
    EXPECT_TRUE(items[0]->IsLocked);
    EXPECT_FALSE(items[1]->IsDirectory);
    EXPECT_FALSE(items[1]->IsLocked);
  };
  expectOnlyTheFolderLocked(
      Wrap("<Item1><Caption>folder</Caption><Cmd>/d</Cmd><IsLocked>1</IsLocked></Item1>"
           "<Item2><Caption>file</Caption><Cmd>/f</Cmd><IsLocked>1</IsLocked></Item2>"));
  // The argument is built in full before the load starts, so a list can be reloaded from its own
  // text. This pass shows that the folder's lock survives a save.
  expectOnlyTheFolderLocked(ItemsToText(list, env));
  EXPECT_EQ(env.CallsStartingWith("watch"), (std::vector<std::string>{"watch /d", "watch /d"}));
}

// A hand-made stack takes its entries from the file and keeps those whose command exists as a file
// or a folder, so /missing and the entry without a command drop out. A folder stack takes its
// entries from the folder instead.
TEST(ItemFileLoadTest, StacksGetTheirEntries) {
  FakeEnvironment env;
  env.Files = {"/ok/a", "/pile.png"};
  env.Folders = {"/ok/dir", "/music"};
  env.FolderContents["/music"] = {"/music/1.mp3", "/music/2.mp3"};
  TDockList list;
  ASSERT_TRUE(LoadItemsFromText(
      list,
      Wrap("<Item1><Caption>made</Caption><IsStack>1</IsStack><StackIcon>/pile.png</StackIcon>"
           "<items><Item1><Caption>A</Caption><Cmd>/ok/a</Cmd><Arguments>-x</Arguments>"
           "<WorkDir>/w</WorkDir><Icon>/i.png</Icon></Item1>"
           "<Item2><Cmd>/missing</Cmd></Item2><Item3><Caption>D</Caption>"
           "<Cmd>/ok/dir</Cmd></Item3><Item4/></items></Item1>"
           "<Item2><Caption>empty</Caption><IsStack>1</IsStack>"
           "<StackIcon>/gone.png</StackIcon></Item2>"
           "<Item3><Caption>folder</Caption><Cmd>/music</Cmd><IsStack>1</IsStack>"
           "<StackIsFolder>1</StackIsFolder></Item3>"),
      env));
  std::vector<TDock*> items = Items(list);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(EntryCmds(*items[0]), (std::vector<std::string>{"/ok/a", "/ok/dir"}));
  const TStack& a = items[0]->StackItems.front();
  EXPECT_EQ(a.Caption + a.Arguments + a.WorkDir + a.Icon, "A-x/w/i.png");
  // The picture is loaded only if its file exists. The empty stack's /gone.png gives no image, yet
  // its path is kept in StackIcon.
  EXPECT_NE(items[0]->StackIconImage, nullptr);
  EXPECT_FALSE(items[0]->IsDirectory);
  EXPECT_TRUE(items[1]->StackItems.empty());
  EXPECT_EQ(items[1]->StackIconImage, nullptr);
  EXPECT_EQ(items[1]->StackIcon, "/gone.png");
  EXPECT_TRUE(items[2]->IsDirectory);
  EXPECT_EQ(EntryCmds(*items[2]), (std::vector<std::string>{"/music/1.mp3", "/music/2.mp3"}));
  // Each kept entry asks for its picture before the stack is sorted, and the folder is watched
  // before it is filled. The empty stack causes no calls. The space at the end of the /ok/dir line
  // is there because that entry has no icon.
  EXPECT_EQ(env.Calls,
            (std::vector<std::string>{"entry picture /ok/a /i.png", "entry picture /ok/dir ",
                                      "sort made", "watch /music", "fill /music"}));
}

// A docklet whose plug-in is not loaded, like Weather, is dropped just like one that is unknown,
// and the items around it move up.
TEST(ItemFileLoadTest, DockletsWithoutTheirPlugInAreDropped) {
  FakeEnvironment env;
  env.Plugins = {{"Clock", true, {}}, {"Weather", false, {}}};
  TDockList list;
  ASSERT_TRUE(LoadItemsFromText(
      list,
      Wrap("<Item1><IsDocklet>1</IsDocklet><DockletName>clock</DockletName>"
           "<DockletID>5</DockletID></Item1>"
           "<Item2><IsDocklet>1</IsDocklet><DockletName>Weather</DockletName></Item2>"
           "<Item3><IsDocklet>1</IsDocklet><DockletName>Gone</DockletName></Item3>"
           "<Item4><IsDocklet>1</IsDocklet><DockletName>CLOCK</DockletName></Item4>"
           "<Item5><Caption>plain</Caption></Item5>"),
      env));
  std::vector<TDock*> items = Items(list);
  ASSERT_EQ(items.size(), 3u);
  // Both Clock items share plug-in 0 and differ by instance, 0 and 1. The 5 in the file is the
  // persistent number, not this DockletID.
  EXPECT_EQ(items[0]->DockletIndex, 0);
  EXPECT_EQ(items[0]->DockletID, 0);
  EXPECT_EQ(items[1]->DockletIndex, 0);
  EXPECT_EQ(items[1]->DockletID, 1);
  EXPECT_EQ(items[2]->Caption, "plain");

  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(ItemsToText(list, env).c_str()));
  pugi::xml_node saved = document.child("items");
  // The name is taken from the plug-in, so clock and CLOCK are both saved as Clock. The second had
  // no number in the file and was given 100.
  EXPECT_EQ(Keys(saved.child("Item1")),
            (std::vector<std::string>{"IsDocklet=1", "DockletName=Clock", "DockletID=5"}));
  EXPECT_EQ(Keys(saved.child("Item2")),
            (std::vector<std::string>{"IsDocklet=1", "DockletName=Clock", "DockletID=100"}));
}

// The working folder is entered before an item is examined and left again straight after.
// Restoring it only once at the end would make b be looked up in /w.
TEST(ItemFileLoadTest, CurrentDirectoryIsTheItemsOnlyWhileItIsLookedAt) {
  FakeEnvironment env;
  env.Folders = {"/w", "/w/sub"};
  TDockList list;
  ASSERT_TRUE(LoadItemsFromText(list,
                                Wrap("<Item1><Cmd>a</Cmd><WorkDir>/w</WorkDir></Item1>"
                                     "<Item2><Cmd>b</Cmd><WorkDir>/nope</WorkDir></Item2>"
                                     "<Item3><Cmd>/w/sub</Cmd><WorkDir>/w</WorkDir></Item3>"),
                                env));
  // /nope does not exist, so b causes no change of folder at all. For the third item, both the
  // watch and the picture request fall between the two moves.
  EXPECT_EQ(env.Calls, (std::vector<std::string>{"cd /w", "picture a in /w", "cd /home",
                                                 "picture b in /home", "cd /w", "watch /w/sub",
                                                 "picture /w/sub in /w", "cd /home"}));
  EXPECT_EQ(env.Cwd, "/home");
}

// A fresh folder per test, removed with everything in it.
class ItemFileTest : public ::testing::Test {
 protected:
  // The process id keeps parallel runs apart, and the counter separates tests within one process.
  // The items file is only named here, not created, so each test starts without one.
  void SetUp() override {
    static std::atomic<int> counter{0};
    dir_ = fs::temp_directory_path() /
           ("qv_items_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::create_directories(dir_);
    file_ = Path("DockItems.xml");
  }
  void TearDown() override {
    // With an error_code, remove_all reports a file system failure there instead of throwing, so a
    // failed clean-up does not fail the test.
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  // Binary mode, here and in ReadFile, keeps the bytes unchanged for exact comparison. The
  // temporary stream is closed at the end of the statement, so the contents are written out before
  // the next step reads them.
  static void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // A missing file gives an empty string, just like an empty one; where the difference matters, a
  // test has to ask fs::exists.
  static std::string ReadFile(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
  }
  // Counts all children of the root, so a specicons element would count too.
  static size_t ItemElements(const std::string& text) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(text.c_str()));
    return Names(document.child("items")).size();
  }

  // The pictures are told apart by width, because SkinImageCopy returns a bitmap as wide as the
  // element's index: a width of 11 means element 11 was copied. The separator has no image.
  void ExpectDefaults() const {
    std::vector<TDock*> items = Items(list_);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(Captions(list_),
              (std::vector<std::string>{"My computer", "Control panel", "", "Trash"}));
    EXPECT_EQ(items[0]->Cmd, kMyComputerPath);
    EXPECT_EQ(items[1]->Cmd, kControlPanelPath);
    EXPECT_EQ(KindOf(*items[2]), DockItemKind::Separator);
    EXPECT_EQ(items[3]->Cmd, kTrashPath);
    // Skin element indices: MyComputer 11, ControlPanel 10, Recycler 12.
    for (auto [index, element] : {std::pair{0, 11}, {1, 10}, {3, 12}}) {
      ASSERT_NE(items[index]->Image, nullptr);
      EXPECT_EQ(items[index]->Image->Width(), element);
    }
    EXPECT_EQ(items[2]->Image, nullptr);
  }

  fs::path dir_;
  std::string file_;
  FakeEnvironment env_;
  TDockList list_;
};

TEST_F(ItemFileTest, MissingFileGivesTheDefaultsAndSavesThem) {
  // Must be gone after the load; if the list were not emptied first, the defaults would come to
  // five items.
  Add(list_, "left over");
  LoadItemsResult result = LoadItems(list_, file_, env_);
  EXPECT_EQ(result.Outcome, ItemFileOutcome::DefaultsMissing);
  EXPECT_TRUE(result.SavesAllowed);
  ExpectDefaults();
  EXPECT_EQ(ItemElements(ReadFile(file_)), 4u);
  // The worker is held for the time the list changes. No picture requests appear, because the
  // default images are copied from the skin.
  EXPECT_EQ(env_.Calls, (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(ItemFileTest, MalformedFileIsMovedAsideAndReplacedByTheDefaults) {
  // Parsing is not enough: the root must be a single items element, so a settings root and two
  // roots count as malformed, as do empty, plain and cut-off text.
  const std::string inputs[] = {"", "not xml", "<items><Item1>", "<settings/>", "<items/><items/>"};
  for (const std::string& input : inputs) {
    // The previous pass left a .bad2 behind, which would push this pass on to another name.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // A file already set aside must survive, so the malformed one goes to the next free name,
    // .bad2.
    WriteFile(Path("DockItems.xml.bad"), "older");
    WriteFile(file_, input);
    LoadItemsResult result = LoadItems(list_, file_, env_);
    EXPECT_EQ(result.Outcome, ItemFileOutcome::DefaultsMalformed) << input;
    EXPECT_TRUE(result.SavesAllowed);
    ExpectDefaults();
    EXPECT_EQ(ReadFile(Path("DockItems.xml.bad")), "older");
    EXPECT_EQ(ReadFile(Path("DockItems.xml.bad2")), input);
    EXPECT_EQ(ItemElements(ReadFile(file_)), 4u) << input;
  }
}

// The defaults are then kept in memory only. SavesAllowed is false so that the caller does not
// overwrite what is still on disk.
TEST_F(ItemFileTest, FileThatCannotBeReadOrMovedAsideIsNeverSavedOver) {
  struct Case {
    const char* name;
    std::function<void()> setUp;
    std::function<void()> expectUntouched;
  };
  const Case cases[] = {
      {"a folder in its place", [&] { fs::create_directories(file_); },
       [&] { EXPECT_TRUE(fs::is_directory(file_)); }},
      {"every aside name taken",
       [&] {
         WriteFile(file_, "<items>");
         WriteFile(Path("DockItems.xml.bad"), "");
         // Together with the plain .bad this takes 100 names. With none left the file cannot be
         // moved, so it stays in place with its contents.
         for (int n = 2; n <= 100; ++n)
           WriteFile(Path("DockItems.xml.bad" + std::to_string(n)), "");
       },
       [&] { EXPECT_EQ(ReadFile(file_), "<items>"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    c.setUp();
    LoadItemsResult result = LoadItems(list_, file_, env_);
    EXPECT_EQ(result.Outcome, ItemFileOutcome::DefaultsUnreadable);
    EXPECT_FALSE(result.SavesAllowed);
    ExpectDefaults();
    c.expectUntouched();
  }
}

TEST_F(ItemFileTest, ReadingDoesNotRewriteTheFile) {
  // Item9 and the absent XML declaration would not survive a save, which names the first item
  // Item1 and writes the declaration, so any rewrite would show.
  const std::string text = "<items><Item9><Caption>only</Caption></Item9></items>";
  WriteFile(file_, text);
  LoadItemsResult result = LoadItems(list_, file_, env_);
  EXPECT_EQ(result.Outcome, ItemFileOutcome::Loaded);
  EXPECT_EQ(Captions(list_), (std::vector<std::string>{"only"}));
  LoadSpecialIcons(list_, file_, env_);
  EXPECT_EQ(ReadFile(file_), text);
}

// Paths are matched without regard to case, so the picture listed for /D/A reaches /d/a. The later
// line for /d/a names a picture that does not exist and does not replace it, and /d/c has no line
// and stays without one.
TEST_F(ItemFileTest, FolderStackEntriesGetTheirCustomPicturesBack) {
  env_.Files = {"/i/a.png", "/i/b.png"};
  env_.Folders = {"/d", "/e"};
  env_.FolderContents = {{"/d", {"/d/a", "/d/b", "/d/c"}}, {"/e", {"/e/a"}}};
  WriteFile(file_, Wrap("<specicons><Item0><file>/D/A</file><icon>/i/a.png</icon></Item0>"
                        "<Item1><file>/d/a</file><icon>/i/second.png</icon></Item1>"
                        "<Item2><file>/d/b</file><icon>/i/b.png</icon></Item2>"
                        "<Item3><file>/e/a</file><icon>/i/e.png</icon></Item3></specicons>"
                        "<Item1><Cmd>/d</Cmd><IsStack>1</IsStack><StackIsFolder>1</StackIsFolder>"
                        "</Item1><Item2><IsStack>1</IsStack><items><Item1><Cmd>/e/a</Cmd>"
                        "</Item1></items></Item2>"));
  // Without this the loader would drop the hand-made stack's entry, and there would be nothing to
  // show that it is left alone.
  env_.Files.insert("/e/a");
  ASSERT_EQ(LoadItems(list_, file_, env_).Outcome, ItemFileOutcome::Loaded);
  // Removes the calls made by the load, so the log below holds only those of LoadSpecialIcons.
  env_.Calls.clear();
  LoadSpecialIcons(list_, file_, env_);
  std::vector<TDock*> items = Items(list_);
  ASSERT_EQ(items.size(), 2u);
  std::vector<std::string> icons;
  for (const TStack& entry : items[0]->StackItems)
    icons.push_back(entry.Icon);
  EXPECT_EQ(icons, (std::vector<std::string>{"/i/a.png", "/i/b.png", ""}));
  EXPECT_EQ(items[1]->StackItems.front().Icon, "") << "hand-made stacks keep their own";
  // Only entries that receive a picture are requested again, and the worker is paused around the
  // whole change.
  EXPECT_EQ(env_.Calls, (std::vector<std::string>{"pause", "entry picture /d/a /i/a.png",
                                                  "entry picture /d/b /i/b.png", "resume"}));

  // What the list saves brings the same pictures back.
  ASSERT_TRUE(SaveItems(list_, file_, env_));
  // With the icons cleared in memory, the picture can only come from the file just saved. The item
  // pointers still hold, as no load has replaced the list.
  for (TStack& entry : items[0]->StackItems)
    entry.Icon.clear();
  LoadSpecialIcons(list_, file_, env_);
  EXPECT_EQ(items[0]->StackItems.front().Icon, "/i/a.png");
}

// A save writes DockItems.xml.tmp, flushes it and renames it over the file.
// Each state a crash can leave on disk must load as one whole list.
TEST_F(ItemFileTest, InterruptedSaveLeavesTheOldItemsOrTheNew) {
  TDockList before;
  Add(before, "old one");
  Add(before, "old two");
  TDockList after;
  Add(after, "new one");
  after.AppendItem(ItemKind::Break);
  TDock* stack = Add(after, "new stack");
  // A hand-made stack without entries needs no paths in env_, so it loads back exactly as it was
  // saved.
  stack->IsStack = true;
  const std::string oldText = ItemsToText(before, env_);
  const std::string newText = ItemsToText(after, env_);
  struct Case {
    const char* step;
    const std::string* file;
    // Without a value there is no temp file; an empty string means one that was created but not
    // yet written.
    std::optional<std::string> temp;
    const std::string* expected;
  };
  // Up to the rename the items file holds the whole old list, and a load goes by that file alone.
  // Even a complete temp file is therefore not picked up, and the old items are expected.
  const Case cases[] = {
      {"temp file created", &oldText, "", &oldText},
      {"temp file half written", &oldText, newText.substr(0, newText.size() / 2), &oldText},
      {"temp file flushed", &oldText, newText, &oldText},
      {"renamed", &newText, std::nullopt, &newText},
  };
  const std::string temp = file_ + ".tmp";
  for (const Case& c : cases) {
    // Clears away what an earlier step may have left; remove just returns false if there is
    // nothing.
    fs::remove(temp);
    WriteFile(file_, *c.file);
    if (c.temp)
      WriteFile(temp, *c.temp);
    EXPECT_EQ(LoadItems(list_, file_, env_).Outcome, ItemFileOutcome::Loaded) << c.step;
    EXPECT_EQ(ItemsToText(list_, env_), *c.expected) << c.step;
    // A leftover temp file must not make the good file look malformed and get it moved aside.
    EXPECT_FALSE(fs::exists(Path("DockItems.xml.bad"))) << c.step;

    // The next save has to cope with the leftover as well: it writes the full new text and leaves
    // no temp file behind, whichever step the crash hit.
    ASSERT_TRUE(SaveItems(after, file_, env_)) << c.step;
    EXPECT_EQ(ReadFile(file_), newText) << c.step;
    EXPECT_FALSE(fs::exists(temp)) << c.step;
  }
}

}  // namespace
}  // namespace qv
