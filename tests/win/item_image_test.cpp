/*
 * Tests which picture LoadItemImage gives a dock item, and when it leaves a request with the icon
 * worker. The fixture paints each skin element in its own colour, so one pixel of a result tells
 * its source. Loads go through a context that joins the settings, skins, options and a worker that
 * is never started, so requests can be counted with Outstanding(). A test that causes requests
 * withdraws them before the bitmaps they were made for go away.
 */
#include "win/dock/item_image.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "core/config/dock_options.h"
#include "core/config/settings_store.h"
#include "core/dock/dock_item.h"
#include "core/dock/shell_place_paths.h"
#include "core/io/file_store.h"
#include "pixel_probe.h"
#include "test_folder.h"
#include "win/skins/skin_loader.h"
#include "win/dock/icon_worker.h"
#include "win/graphics/gdiplus_session.h"
#include "win/graphics/encoders.h"

namespace qv::win {
namespace {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;
using test::PixelOf;

// Each skin element a solid colour of its own, so a picture tells which
// element it was copied from.
Argb ElementColour(SkinElement element) {
  // The index plus one lands in the red byte: index 0 gives 0xFF010040, index 2 gives 0xFF030040.
  // Alpha stays opaque and blue stays 0x40.
  return 0xFF000000u | static_cast<Argb>(SkinElementIndex(element) + 1) << 16 | 0x40;
}

class ItemImage : public ::testing::Test {
 protected:
  ItemImage() {
    for (size_t i = 0; i < kSkinElementCount; ++i) {
      // The loop relies on an element's enumerator value being its place in Images, since the
      // checks look elements up by name.
      BitmapPtr solid = test::SolidPicture(4, 4, ElementColour(static_cast<SkinElement>(i)));
      skins_.Images[i].CreateFromBitmap(*solid);
    }
    options_.EnableMagnification = true;
    // Two different sizes, so that the side of a placeholder shows which option it was taken from.
    options_.LargeIconSize = 70;
    options_.ConfiguredIconSize = 48;
  }

  // Loads for the one shared item_, without a batch. An empty icon means that the item has no
  // custom icon.
  void Load(BitmapPtr& image, const std::string& path, const std::string& icon = {}) {
    LoadItemImage(image, path, icon, &item_, nullptr, context_);
  }

  std::string WriteIcon(Argb colour) {
    // The picture is 3 pixels wide while the skin pictures are 4, so the width alone tells a
    // custom icon from a skin element.
    const std::string path = folder_.Utf8() + "icon.png";
    BitmapPtr picture = test::SolidPicture(3, 3, colour);
    CLSID png{};
    GetEncoderClsid("image/png", png);
    GdipSaveImageToFile(picture->Handle(), Widen(path).c_str(), &png, nullptr);
    return path;
  }

  // Members are destroyed in reverse order, so GDI+ has to come before everything that holds
  // bitmaps.
  TGdiplusSession session_;
  test::TempFolder folder_{L"itemimage"};
  TSettings settings_;
  TSkinLoader skins_;
  DockOptions options_;
  TIconWorker worker_;  // never started: requests stay queued
  // Must follow the four members it is built from. Tests change options_ later and expect the next
  // load to obey, so the context has to see the live options.
  ItemImageContext context_{settings_, skins_, options_, worker_};
  TDock item_;
};

TEST_F(ItemImage, FileClassesOfRealPaths) {
  const std::string base = folder_.Utf8();
  // A folder named like a video: it must come out as Folder, so the extension alone may not
  // decide.
  ASSERT_TRUE(io::CreateDirectories(base + "x.avi"));
  ASSERT_TRUE(io::WriteWholeFile(base + "Makefile", "all:"));
  // Beach.JPG, site.tar.gz and clip.flv are never created, so their class comes from the name; the
  // first also shows that an upper-case extension counts.
  const struct {
    std::string path;
    FileClass expected;
  } cases[] = {
      {base + "Beach.JPG", FileClass::Picture},
      {base + "site.tar.gz", FileClass::Other},
      {base + "x.avi", FileClass::Folder},
      // Every default list ends in ";": no match for a name without a dot.
      {base + "Makefile", FileClass::Other},
      {base + "clip.flv", FileClass::Video},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GetFileClass(settings_, c.path), c.expected) << c.path;
}

TEST_F(ItemImage, AnExistingCustomIconWinsOverEveryOtherRule) {
  const std::string icon = WriteIcon(0xFF00FF00);
  // Without the icon these paths would take different routes: a folder, two special items, a
  // picture and an ordinary file.
  for (const std::string& path :
       {folder_.Utf8(), std::string(kTrashPath), std::string(kMyComputerPath),
        folder_.Utf8() + "photo.jpg", folder_.Utf8() + "notes.txt"}) {
    BitmapPtr image;
    Load(image, path, icon);
    ASSERT_TRUE(image) << path;
    EXPECT_EQ(image->Width(), 3) << path;
    EXPECT_EQ(PixelOf(*image, 1, 1), 0xFF00FF00u) << path;
  }
  // The custom icon is loaded on the spot, so not even the picture and the text file leave a
  // request.
  EXPECT_EQ(worker_.Outstanding(), 0u);
}

TEST_F(ItemImage, SkinPicturesAreCopiesForFoldersAndSpecialItems) {
  // The expected element follows the real recycle bin of the machine the test runs on.
  const SkinElement trash = TrashHasItems() ? SkinElement::RecyclerFull : SkinElement::Recycler;
  const struct {
    std::string path;
    SkinElement element;
  } cases[] = {
      {folder_.Utf8(), SkinElement::Folder},
      {"::{20d04fe0-3aea-1069-a2d8-08002b30309d}", SkinElement::MyComputer},
      {std::string(kTrashPath), trash},
      {std::string(kControlPanelPath), SkinElement::ControlPanel},
  };
  for (const auto& c : cases) {
    BitmapPtr image;
    // A custom icon that does not exist falls through to the other rules.
    Load(image, c.path, folder_.Utf8() + "missing.png");
    ASSERT_TRUE(image) << c.path;
    EXPECT_EQ(PixelOf(*image, 0, 0), ElementColour(c.element)) << c.path;
    // The item's BitmapPtr frees its own picture, which must not be the one the skin still uses.
    EXPECT_NE(image->Handle(), skins_.GetImage(c.element).Handle()) << c.path;
  }
}

// The shell's icon is the worker's to make: asking the shell for every item
// kept a long dock from its first frame.
TEST_F(ItemImage, OtherFilesGetAPlaceholderOfTheShellIconSizeAndARequest) {
  const std::string text = folder_.Utf8() + "notes.txt";
  ASSERT_TRUE(io::WriteWholeFile(text, "x"));
  // The side stays 32 with magnification on or off, unlike that of pictures and videos.
  for (const bool magnification : {true, false}) {
    options_.EnableMagnification = magnification;
    BitmapPtr image;
    Load(image, text);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width(), 32);
    EXPECT_EQ(image->Height(), 32);
    EXPECT_EQ(PixelOf(*image, 16, 16), ElementColour(SkinElement::Unknow));
    EXPECT_EQ(worker_.Outstanding(), 1u);
    // The bitmap dies at the end of this pass. Withdrawing its request also brings the count back
    // to 0, so that the next pass can expect exactly 1.
    worker_.WithdrawBitmap(image.get());
  }
}

TEST_F(ItemImage, PicturesAndVideosGetAPlaceholderOfTheThumbnailSizeAndARequest) {
  // Pictures and videos take LargeIconSize (70) with magnification and ConfiguredIconSize (48)
  // without it; the program and the song keep 32 either way. None of these files exists, so the
  // name decides.
  const struct {
    bool magnification;
    const char* name;
    int size;
  } cases[] = {{true, "photo.jpg", 70},
               {false, "photo.png", 48},
               {true, "clip.mp4", 70},
               {true, "tool.exe", 32},
               {false, "song.mp3", 32}};
  for (const auto& c : cases) {
    options_.EnableMagnification = c.magnification;
    BitmapPtr image;
    Load(image, folder_.Utf8() + c.name);
    ASSERT_TRUE(image) << c.name;
    EXPECT_EQ(image->Width(), c.size) << c.name;
    EXPECT_EQ(image->Height(), c.size) << c.name;
    EXPECT_EQ(PixelOf(*image, c.size / 2, c.size / 2), ElementColour(SkinElement::Unknow));
    EXPECT_EQ(worker_.Outstanding(), 1u) << c.name;
    // Loading the picture again withdraws the request for the old bitmap.
    Load(image, folder_.Utf8() + c.name);
    EXPECT_EQ(worker_.Outstanding(), 1u) << c.name;
    worker_.WithdrawBitmap(image.get());
    // Reaching 0 by withdrawing the new bitmap shows that the one request left was for it and not
    // for the replaced one.
    EXPECT_EQ(worker_.Outstanding(), 0u) << c.name;
  }
}

// A load of many items shares one batch; each item still gets a picture of
// its own, the same as without the batch.
TEST_F(ItemImage, ABatchGivesEachItemItsOwnCopyOfTheSamePictures) {
  TPictureBatch batch(settings_, skins_);
  // The copy uses the same worker and options as context_, so the batch is the only difference
  // between the loads compared below.
  ItemImageContext batched = context_;
  batched.batch = &batch;
  for (const char* name : {"photo.jpg", "notes.txt", "photo.png"}) {
    const std::string path = folder_.Utf8() + name;
    BitmapPtr alone, first, second;
    Load(alone, path);
    LoadItemImage(first, path, {}, &item_, nullptr, batched);
    LoadItemImage(second, path, {}, &item_, nullptr, batched);
    ASSERT_TRUE(alone && first && second) << name;
    EXPECT_NE(first->Handle(), second->Handle()) << name;
    for (TGdipBitmap* picture : {first.get(), second.get()}) {
      EXPECT_EQ(picture->Width(), alone->Width()) << name;
      EXPECT_EQ(PixelOf(*picture, 1, 1), PixelOf(*alone, 1, 1)) << name;
    }
    for (TGdipBitmap* picture : {alone.get(), first.get(), second.get()})
      worker_.WithdrawBitmap(picture);
  }
  EXPECT_EQ(worker_.Outstanding(), 0u);
}

}  // namespace
}  // namespace qv::win
