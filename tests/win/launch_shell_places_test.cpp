/*
 * Checks the items that stand for shell places, following each from MakeSpecialItem, which yields
 * its fields and a follow-up step, through FillSpecialItem, which moves those fields into a dock
 * item. Skin pictures of different widths show which element was copied.
 */
#include "win/launch/shell_place_maker.h"

#include <gtest/gtest.h>

#include "core/dock/item_list.h"
#include "core/dock/shell_place_paths.h"
#include "win/skins/skin_loader.h"
#include "win/graphics/gdiplus_session.h"

namespace qv::win {
namespace {

TEST(LaunchSpecialItemsTest, EachItemGetsItsCaptionShellPathAndACopyOfItsPicture) {
  // Declared first so that it outlives the skin pictures and the copies.
  TGdiplusSession gdiplus;
  TSkinLoader skins;
  // Every element a different width, so a wrong element shows.
  for (size_t i = 0; i < kSkinElementCount; ++i)
    skins.Images[i].Create(static_cast<int>(10 + i), 4);
  struct Case {
    SpecialItem which;
    const char* caption;
    std::string_view cmd;
    SkinElement picture;
    AfterAdding followUp;
  };
  const Case cases[] = {
      {SpecialItem::MyComputer, "My computer", kMyComputerPath, SkinElement::MyComputer,
       AfterAdding::RefreshTaskMarks},
      {SpecialItem::ControlPanel, "Control panel", kControlPanelPath, SkinElement::ControlPanel,
       AfterAdding::Nothing},
      {SpecialItem::Trash, "Trash", kTrashPath, SkinElement::Recycler,
       AfterAdding::ForgetTrashContents},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    SpecialItemFields fields = MakeSpecialItem(c.which, skins);
    EXPECT_EQ(fields.FollowUp, c.followUp);
    // Kept from before the fields are moved away: the last check compares it with the item's
    // picture, to show that the same bitmap was handed over and not copied again.
    const TGdipBitmap* image = fields.Image.get();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Width(), skins.GetImage(c.picture).Width());
    EXPECT_NE(image->Handle(), skins.GetImage(c.picture).Handle()) << "must be a copy";

    TDockList items;
    TDock& item = *items.AppendItem(ItemKind::Normal);
    FillSpecialItem(item, std::move(fields));
    EXPECT_EQ(item.Caption, c.caption);
    EXPECT_EQ(item.Cmd, c.cmd);
    EXPECT_EQ(item.Image.get(), image);
  }
}

}  // namespace
}  // namespace qv::win
