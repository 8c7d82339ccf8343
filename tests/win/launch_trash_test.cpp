/*
 * Tests the monitor that compares the recycle bin's contents with what it last knew and, on a
 * change, gives the Trash items in the list a new picture. The bin is a fixture field that tests
 * set before a Tick. The list holds two Trash items, one spelled in lower case, with a program
 * between them that must stay untouched.
 */
#include "win/trash/trash_monitor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dock/shell_place_paths.h"
#include "win/skins/skin_loader.h"
#include "win/graphics/gdiplus_session.h"

namespace qv::win {
namespace {

// The sides differ so that a picture's width tells the empty bin from the full one.
constexpr int kEmptySide = 8;
constexpr int kFullSide = 16;

class LaunchTrashTest : public ::testing::Test {
 protected:
  LaunchTrashTest() {
    skins_.Images[SkinElementIndex(SkinElement::Recycler)].Create(kEmptySide, kEmptySide);
    skins_.Images[SkinElementIndex(SkinElement::RecyclerFull)].Create(kFullSide, kFullSide);
    trash_ = items_.AppendItem(ItemKind::Normal);
    trash_->Cmd = kTrashPath;
    program_ = items_.AppendItem(ItemKind::Normal);
    program_->Cmd = "C:\\Tools\\app.exe";
    lowerTrash_ = items_.AppendItem(ItemKind::Normal);
    lowerTrash_->Cmd = "::{645ff040-5081-101b-9f08-00aa002f954e}";
  }

  TTrashMonitor Monitor() {
    // Reads the field whenever the monitor asks, so a change to contents_ counts from the next
    // Tick. The fixture must outlive the monitor.
    return TTrashMonitor([this] { return contents_; });
  }

  TGdiplusSession gdiplus_;
  TSkinLoader skins_;
  TDockList items_;
  TDock* trash_ = nullptr;
  TDock* program_ = nullptr;
  TDock* lowerTrash_ = nullptr;
  TrashContents contents_ = TrashContents::Empty;
};

TEST_F(LaunchTrashTest, ReportsOnlyTransitionsAndGivesTrashItemsTheirOwnPicture) {
  struct Step {
    TrashContents bin;
    TrashChange change;
    int side;  // of the Trash items' pictures afterwards; 0 while untouched
  };
  // Each step builds on the state left by the one before, so their order matters.
  const Step steps[] = {
      {TrashContents::Empty, TrashChange::None, 0},  // starts out empty
      {TrashContents::Full, TrashChange::BecameFull, kFullSide},
      {TrashContents::Full, TrashChange::None, kFullSide},
      {TrashContents::Empty, TrashChange::BecameEmpty, kEmptySide},
      {TrashContents::Empty, TrashChange::None, kEmptySide},
  };
  TTrashMonitor monitor = Monitor();
  const std::vector<TDock*> trashItems = {trash_, lowerTrash_};
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    const Step& step = steps[i];
    contents_ = step.bin;

    TrashUpdate update = monitor.Tick(items_, skins_);

    EXPECT_EQ(update.Change, step.change);
    EXPECT_EQ(update.Items, step.change == TrashChange::None ? std::vector<TDock*>{} : trashItems);
    EXPECT_EQ(monitor.TrashFull(), step.bin == TrashContents::Full);
    for (TDock* item : trashItems) {
      if (step.side == 0) {
        // A new monitor takes the bin for empty, so an empty bin is no change and no picture is
        // set.
        EXPECT_EQ(item->Image, nullptr);
        continue;
      }
      ASSERT_NE(item->Image, nullptr);
      EXPECT_EQ(item->Image->Width(), step.side);
      for (const TGdipBitmap& skinImage : skins_.Images)
        EXPECT_NE(item->Image->Handle(), skinImage.Handle()) << "must be a copy";
    }
    EXPECT_EQ(program_->Image, nullptr);
  }
}

TEST_F(LaunchTrashTest, ForgettingTheContentsReportsAFullBinAgain) {
  TTrashMonitor monitor = Monitor();
  contents_ = TrashContents::Full;
  ASSERT_EQ(monitor.Tick(items_, skins_).Change, TrashChange::BecameFull);
  // Sets the monitor back to empty while contents_ stays Full, which makes the next Tick see a
  // change again.
  monitor.ForgetContents();
  EXPECT_FALSE(monitor.TrashFull());
  EXPECT_EQ(monitor.Tick(items_, skins_).Change, TrashChange::BecameFull);
}

// The dock polls the recycle bin only while this holds, so it must see a
// Trash item written either way and nothing else.
TEST_F(LaunchTrashTest, HoldsTrashItemOnlyWhileATrashItemIsLeft) {
  EXPECT_TRUE(HoldsTrashItem(items_));
  // The item is gone after this, so trash_ may not be used any more.
  items_.FreeItem(trash_);
  EXPECT_TRUE(HoldsTrashItem(items_)) << "the lower-case one is still there";
  items_.FreeItem(lowerTrash_);
  // The program item is still in the list, so this is more than a check for an empty one.
  EXPECT_FALSE(HoldsTrashItem(items_));
  EXPECT_FALSE(HoldsTrashItem(TDockList{}));
}

}  // namespace
}  // namespace qv::win
