/*
 * Builds small docks and checks which item answers a change in a watched folder, and whether it
 * refills, redraws its window or bounces. The fixture turns a kind and two flags into item fields,
 * and each case passes the list's first item, the folder, the changes seen and the kinds that
 * count to ReactToFolderChange.
 */
#include "core/watch/change_reaction.h"

#include <gtest/gtest.h>

#include "core/dock/item_list.h"
#include "core/watch/change_buffer.h"

namespace qv {
namespace {

// Add turns these into IsStack and StackIsFolder: false and false, true and true, true and false.
enum class Kind { Folder, FolderStack, HandMadeStack };

struct Fixture {
  TDockList list;
  // Only its address is used, as a non-null window for open stacks. It is no TfrmStack, so nothing
  // may read through that pointer.
  int fakeWindow = 0;

  TDock* Add(Kind kind, const char* cmd, bool watching, bool windowOpen = false) {
    TDock* item = list.AppendItem(ItemKind::Normal);
    item->Cmd = cmd;
    // IsLocked is the flag that makes an item watch its folder.
    item->IsLocked = watching;
    item->IsStack = kind != Kind::Folder;
    item->StackIsFolder = kind == Kind::FolderStack;
    if (windowOpen) {
      item->StackOpen = true;
      item->StackWindow = reinterpret_cast<TfrmStack*>(&fakeWindow);
    }
    return item;
  }
};

TEST(FolderChangeReaction, EachKindOfItemReactsItsOwnWay) {
  const struct Case {
    const char* What;
    Kind Kind;
    bool WindowOpen;
    bool Refill, Redraw, Bounce;
  } cases[] = {
      {"closed folder stack refills and bounces", Kind::FolderStack, false, true, false, true},
      {"open folder stack refills and redraws", Kind::FolderStack, true, true, true, false},
      {"folder item bounces", Kind::Folder, false, false, false, true},
      // A hand-made stack whose Cmd names the folder is no folder stack.
      {"hand-made stack bounces even when open", Kind::HandMadeStack, true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Fixture f;
    TDock* item = f.Add(c.Kind, "C:\\Docs", true, c.WindowOpen);
    const FolderChangeReaction r =
        ReactToFolderChange(f.list.First(), "C:\\Docs", kChangeAdded, kChangeAdded);
    EXPECT_EQ(r, (FolderChangeReaction{item, c.Refill, c.Redraw, c.Bounce}));
  }
}

TEST(FolderChangeReaction, OnlyCountedKindsAndWatchingItemsReact) {
  Fixture f;
  // First in the dock and naming the right folder, but not watching, so the search has to go past
  // it.
  f.Add(Kind::FolderStack, "C:\\Docs", false);
  f.Add(Kind::Folder, "C:\\Other", true);
  TDock* watching = f.Add(Kind::FolderStack, "c:\\docs", true);
  f.Add(Kind::FolderStack, "C:\\Docs", true);  // later in the dock: never asked
  const struct Case {
    const char* What;
    const char* Folder;
    ChangeKindSet Changes, Supported;
    TDock* Reacts;
  } cases[] = {
      {"empty option: nothing counts", "C:\\Docs", kChangeAdded, 0, nullptr},
      {"removed while only added counts", "C:\\Docs", kChangeRemoved, kChangeAdded, nullptr},
      {"one common kind is enough", "C:\\Docs", kChangeAdded | kChangeModified, kChangeModified,
       watching},
      {"an overflow counts whatever is chosen", "C:\\Docs", kAllChangeKinds, kChangeName, watching},
      {"first watching item, case ignored", "C:\\DOCS", kChangeAdded, kChangeAdded, watching},
      {"no item for the folder", "C:\\Elsewhere", kChangeAdded, kChangeAdded, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    const FolderChangeReaction r =
        ReactToFolderChange(f.list.First(), c.Folder, c.Changes, c.Supported);
    EXPECT_EQ(r.Item, c.Reacts);
    // Without an item no action may be set, and with one at least one must be.
    EXPECT_EQ(r.Refill || r.RedrawWindow || r.Bounce, c.Reacts != nullptr);
  }
}

}  // namespace
}  // namespace qv
