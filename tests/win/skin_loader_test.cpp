#include "win/skins/skin_loader.h"
#include "win/skins/skin_switch.h"

#include <gtest/gtest.h>

#include "core/config/settings_store.h"
#include "core/io/file_store.h"
#include "core/skins/skin_files.h"
#include "core/skins/skin_pixel_cache.h"
#include "test_folder.h"
#include "win/common/unique_handle.h"
#include "win/graphics/bitmap_factory.h"
#include "win/graphics/gdiplus_session.h"

namespace qv {
namespace {

using win::test::DistFolder;
using win::test::TempFolder;

struct PngSize {
  int width = 0;
  int height = 0;
};

// Width and height from a PNG's header chunk.
PngSize ReadPngSize(const std::string& path) {
  std::string bytes = io::ReadWholeFile(path).bytes;
  if (bytes.size() < 24)
    return {};
  auto be32 = [&](size_t at) {
    return (static_cast<uint8_t>(bytes[at]) << 24) | (static_cast<uint8_t>(bytes[at + 1]) << 16) |
           (static_cast<uint8_t>(bytes[at + 2]) << 8) | static_cast<uint8_t>(bytes[at + 3]);
  };
  return {static_cast<int>(be32(16)), static_cast<int>(be32(20))};
}

class SkinLoaderTest : public ::testing::Test {
 protected:
  win::TGdiplusSession gdiplus_;
};

std::vector<std::vector<uint32_t>> PixelsOf(const TSkinLoader& skins) {
  std::vector<std::vector<uint32_t>> pixels;
  for (const TGdipBitmap& image : skins.Images)
    pixels.push_back(win::ArgbPixelsOf(image.Handle(), image.Width(), image.Height()));
  return pixels;
}

// A second start shows the pictures kept from the first, and only for the
// package they were made from: another skin, or a damaged cache, is decoded.
TEST_F(SkinLoaderTest, DecodedPicturesAreKeptForTheSamePackageOnly) {
  TempFolder folder(L"pixels");
  const std::string current = folder.Utf8() + "Current\\";
  const std::string defaultSkin = DistFolder() + "Skins\\Default.kdsk";
  const std::string graphite = DistFolder() + "Skins\\Graphite.kdsk";
  TSkinLoader decoded;
  ASSERT_TRUE(decoded.Load(defaultSkin, current));
  const std::string cachePath = SkinPixelCachePath(current);
  ASSERT_TRUE(io::FileExists(cachePath));

  // The cache is what the second load shows: a pixel changed in it shows.
  const uint64_t fingerprint = SkinPackageFingerprint(io::ReadWholeFile(defaultSkin).bytes);
  auto cached = ReadSkinPixelCache(io::ReadWholeFile(cachePath).bytes, fingerprint);
  ASSERT_TRUE(cached);
  std::vector<std::vector<uint32_t>> expected = PixelsOf(decoded);
  for (size_t i = 0; i < kSkinElementCount; ++i)
    EXPECT_EQ((*cached)[i].Argb, expected[i]) << kSkinElementNames[i];
  (*cached)[0].Argb[0] ^= 0x00ffffff;
  expected[0][0] ^= 0x00ffffff;
  ASSERT_TRUE(io::WriteWholeFile(cachePath, WriteSkinPixelCache(fingerprint, *cached)));
  TSkinLoader again;
  ASSERT_TRUE(again.Load(defaultSkin, current));
  EXPECT_EQ(PixelsOf(again), expected);

  // A later start leaves a whole folder alone; a damaged element in it is
  // unpacked again.
  const std::string poof = SkinElementPath(current, kSkinElementCount - 1);
  const std::string poofBytes = io::ReadWholeFile(poof).bytes;
  ASSERT_TRUE(io::WriteWholeFile(poof, "damaged"));
  TSkinLoader repaired;
  ASSERT_TRUE(repaired.Load(defaultSkin, current));
  EXPECT_EQ(io::ReadWholeFile(poof).bytes, poofBytes);

  TSkinLoader other;
  TSkinLoader otherFresh;
  ASSERT_TRUE(other.Load(graphite, current));
  ASSERT_TRUE(otherFresh.Load(graphite, folder.Utf8() + "Fresh\\"));
  EXPECT_EQ(PixelsOf(other), PixelsOf(otherFresh));

  std::string damaged = io::ReadWholeFile(cachePath).bytes;
  damaged.resize(damaged.size() / 2);
  ASSERT_TRUE(io::WriteWholeFile(cachePath, damaged));
  TSkinLoader afterDamage;
  ASSERT_TRUE(afterDamage.Load(graphite, current));
  EXPECT_EQ(PixelsOf(afterDamage), PixelsOf(otherFresh));
}

// The build draws the art, packs it with skinpack and ships the package; the
// loader must give back every element at the size it was drawn.
TEST_F(SkinLoaderTest, ShippedPackageLoadsEveryElementAtItsDrawnSize) {
  TempFolder folder(L"skin");
  TSkinLoader skins;
  ASSERT_TRUE(skins.Load(DistFolder() + "Skins\\Default.kdsk", folder.Utf8() + "Current\\"));
  EXPECT_TRUE(skins.Loaded);
  EXPECT_TRUE(skins.TileMiddle);
  std::string art = win::ProgramFolder() + "..\\..\\skins\\glass\\";
  for (size_t i = 0; i < kSkinElementCount; ++i) {
    std::string name(kSkinElementNames[i]);
    PngSize drawn = ReadPngSize(art + name + ".png");
    ASSERT_GT(drawn.width, 0) << name;
    EXPECT_EQ(skins.Images[i].Width(), drawn.width) << name;
    EXPECT_EQ(skins.Images[i].Height(), drawn.height) << name;
  }
}

TEST_F(SkinLoaderTest, AFailedLoadLeavesNothingLoaded) {
  TempFolder folder(L"badskin");
  ASSERT_TRUE(io::WriteWholeFile(folder.Utf8() + "bad.kdsk", "Skin for Quorvane Dock"));
  TSkinLoader skins;
  ASSERT_TRUE(skins.Load(DistFolder() + "Skins\\Graphite.kdsk", folder.Utf8() + "Current\\"));
  EXPECT_FALSE(skins.TileMiddle);
  EXPECT_FALSE(skins.Load(folder.Utf8() + "bad.kdsk", folder.Utf8() + "Current\\"));
  EXPECT_FALSE(skins.Loaded);
  EXPECT_EQ(skins.FileName, folder.Utf8() + "bad.kdsk");
  EXPECT_EQ(skins.Images[0].Handle(), nullptr);
}

// A switch to a package that does not load brings back the skin that was
// shown; only when that is gone too is the dock left without one.
TEST_F(SkinLoaderTest, AFailedSwitchKeepsThePreviousSkin) {
  TempFolder folder(L"switch");
  const std::string current = folder.Utf8() + "Current\\";
  const std::string bad = folder.Utf8() + "bad.kdsk";
  ASSERT_TRUE(io::WriteWholeFile(bad, "Skin for Quorvane Dock"));
  const std::string kept = folder.Utf8() + "Kept.kdsk";
  ASSERT_TRUE(::CopyFileW(win::Widen(DistFolder() + "Skins\\Graphite.kdsk").c_str(),
                          win::Widen(kept).c_str(), FALSE));
  TSkinLoader skins;
  ASSERT_TRUE(skins.Load(kept, current));

  EXPECT_EQ(SwitchSkinPackage(skins, bad, current), SkinSwitch::KeptPrevious);
  EXPECT_TRUE(skins.Loaded);
  EXPECT_EQ(skins.FileName, kept);
  EXPECT_NE(skins.Images[0].Handle(), nullptr);

  EXPECT_EQ(SwitchSkinPackage(skins, DistFolder() + "Skins\\Default.kdsk", current),
            SkinSwitch::Switched);
  EXPECT_EQ(skins.FileName, DistFolder() + "Skins\\Default.kdsk");

  ASSERT_TRUE(skins.Load(kept, current));
  ASSERT_TRUE(::DeleteFileW(win::Widen(kept).c_str()));
  EXPECT_EQ(SwitchSkinPackage(skins, bad, current), SkinSwitch::NoneLoaded);
  EXPECT_FALSE(skins.Loaded);
}

TEST_F(SkinLoaderTest, StartupFallsBackToTheFirstPackageAndRemembersIt) {
  TempFolder folder(L"choice");
  ASSERT_TRUE(io::CreateDirectories(folder.Utf8() + "Skins"));
  for (const char* name : {"Graphite.kdsk", "Default.kdsk"}) {
    std::wstring from = win::Widen(DistFolder() + "Skins\\" + name);
    std::wstring to = folder.Wide() + L"Skins\\" + win::Widen(name);
    ASSERT_TRUE(::CopyFileW(from.c_str(), to.c_str(), FALSE));
  }
  TSettings settings;
  settings.WriteString("skin", "Skins\\Missing.kdsk");
  TSkinLoader skins;
  ASSERT_TRUE(ChooseStartupSkin(skins, settings, folder.Utf8()));
  EXPECT_EQ(settings.ReadString("skin", ""), "Skins\\Default.kdsk");
  EXPECT_TRUE(io::FileExists(folder.Utf8() + "Skins\\Current\\Poof.png"));
}

// A program folder whose Skins\Current cannot be cleared (here a file in it
// is held open without sharing, as a protected folder refuses changes): the
// skin goes into the private working folder instead.
TEST_F(SkinLoaderTest, StartupUnpacksIntoThePrivateFolderWhenTheProgramsCannotBeWritten) {
  TempFolder program(L"locked");
  TempFolder own(L"private");
  ASSERT_TRUE(io::CreateDirectories(program.Utf8() + "Skins\\Current"));
  const std::wstring package = program.Wide() + L"Skins\\Default.kdsk";
  ASSERT_TRUE(::CopyFileW(win::Widen(DistFolder() + "Skins\\Default.kdsk").c_str(), package.c_str(),
                          FALSE));
  const std::string held = program.Utf8() + "Skins\\Current\\Break.png";
  ASSERT_TRUE(io::WriteWholeFile(held, "held"));
  const win::UniqueHandle lock(::CreateFileW(win::Widen(held).c_str(), GENERIC_READ, 0, nullptr,
                                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  ASSERT_TRUE(lock);

  TSettings settings;
  TSkinLoader skins;
  const std::string privateFolder = own.Utf8() + "Skins\\Current\\";
  ASSERT_TRUE(ChooseStartupSkin(skins, settings, program.Utf8(), privateFolder));
  EXPECT_TRUE(skins.Loaded);
  EXPECT_EQ(skins.Folder, privateFolder);
  EXPECT_TRUE(io::FileExists(privateFolder + "Poof.png"));
  EXPECT_EQ(skins.GetImage(SkinElement::Poof).Width(),
            ReadPngSize(privateFolder + "Poof.png").width);
  EXPECT_EQ(settings.ReadString("skin", ""), "Skins\\Default.kdsk");
}

}  // namespace
}  // namespace qv
