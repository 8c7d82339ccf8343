/*
 * Checks the small shell and graphics helpers one by one: scaling, special paths, base names,
 * image encoders, wallpaper conversion, caption fitting, shortcuts and window activation. Most
 * tests work on real files in a temporary folder that is their own, and the drawing tests also
 * need the GDI+ session of their fixture. Caption fitting is tested both with a real font and with
 * a made-up measure, which makes the number of measured characters exact.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "core/io/file_store.h"
#include "pixel_probe.h"
#include "test_folder.h"
#include "win/graphics/gdip_bitmap.h"
#include "win/graphics/gdip_owners.h"
#include "win/graphics/gdiplus_session.h"
#include "win/shell/base_name.h"
#include "win/shell/com_ptr.h"
#include "win/graphics/encoders.h"
#include "win/graphics/fit.h"
#include "win/shell/foreground.h"
#include "win/shell/shortcuts.h"
#include "win/shell/shell_places.h"
#include "win/shell/wallpaper.h"

namespace qv::win {
namespace {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

// The smaller of the two ratios wins: 68 / 640 = 0.10625 is below 62 / 480 = 0.129. Small pictures
// are scaled up as well, as 50 x 25 in a 100 x 100 box gives 2.0. A width or height of zero or
// less gives 0 and not a division by zero.
TEST(ShellHelpers, FitScaleTakesTheTighterSideAndZeroForNoPicture) {
  const struct {
    int boxW, boxH, w, h;
    double expected;
  } cases[] = {
      {68, 62, 640, 480, 0.10625}, {50, 100, 100, 100, 0.5}, {100, 100, 50, 25, 2.0},
      {68, 62, 0, 480, 0.0},       {68, 62, 640, 0, 0.0},    {68, 62, -5, 480, 0.0},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(FitScale(c.boxW, c.boxH, c.w, c.h), c.expected) << c.w << "x" << c.h;
}

TEST(ShellHelpers, SpecialItemPathsAndTempFolder) {
  EXPECT_EQ(GetSpecialItemPath(0), "::{20D04FE0-3AEA-1069-A2D8-08002B30309D}");
  EXPECT_EQ(GetSpecialItemPath(1), "::{645FF040-5081-101B-9F08-00AA002F954E}");
  // The third path is nested: it starts with the path of index 0 and adds a second item below it.
  // Indexes outside 0 to 2 give an empty string.
  EXPECT_EQ(GetSpecialItemPath(2),
            "::{20D04FE0-3AEA-1069-A2D8-08002B30309D}\\::{21EC2020-3AEA-1069-A2DD-08002B30309D}");
  EXPECT_EQ(GetSpecialItemPath(3), "");
  EXPECT_EQ(GetSpecialItemPath(-1), "");
  ASSERT_FALSE(TempFolder().empty());
  EXPECT_EQ(TempFolder().back(), '\\');
  EXPECT_TRUE(io::DirectoryExists(TempFolder()));
}

// The answer depends on the disk: "Tool.exe" loses its extension because the file is there, while
// "Gone.exe" keeps it. A folder keeps its full name, dot included. A drive prefix is dropped even
// without a backslash, so "D:" alone leaves nothing.
TEST(ShellHelpers, ExtractBaseNameDropsTheExtensionOfExistingFilesOnly) {
  const test::TempFolder folder(L"basename");
  const std::string base = folder.Utf8();
  ASSERT_TRUE(io::WriteWholeFile(base + "Tool.exe", "x"));
  ASSERT_TRUE(io::CreateDirectories(base + "My.Folder"));
  const struct {
    std::string path;
    std::string expected;
  } cases[] = {
      {base + "Tool.exe", "Tool"},       {base + "Gone.exe", "Gone.exe"},
      {base + "My.Folder", "My.Folder"}, {"D:", ""},
      {"D:readme.txt", "readme.txt"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ExtractBaseName(c.path), c.expected) << c.path;
}

class ShellGdiplus : public ::testing::Test {
 protected:
  TGdiplusSession session_;
  test::TempFolder folder_{L"shell"};
};

// A lookup gives an index of 0 or more and fills in the class id, or gives -1 when no encoder has
// exactly that MIME type. Comparing the two ids shows that the lookup tells formats apart and
// doesn't just return the first encoder.
TEST_F(ShellGdiplus, EncoderLookupIsExactAboutLetterCase) {
  CLSID bmp{};
  EXPECT_GE(GetEncoderClsid("image/bmp", bmp), 0);
  CLSID none{};
  EXPECT_EQ(GetEncoderClsid("image/BMP", none), -1);
  EXPECT_EQ(GetEncoderClsid("", none), -1);
  CLSID png{};
  EXPECT_GE(GetEncoderClsid("image/png", png), 0);
  EXPECT_NE(std::memcmp(&png, &bmp, sizeof png), 0);
}

TEST_F(ShellGdiplus, WallpaperPictureIsWrittenAsBmpAndABadPictureLeavesTheOldOne) {
  const std::string png = folder_.Utf8() + "picture.png";
  const std::string target = folder_.Utf8() + "Wallpaper.bmp";
  BitmapPtr red = test::SolidPicture(4, 3, 0xFFFF0000);
  CLSID pngEncoder{};
  ASSERT_GE(GetEncoderClsid("image/png", pngEncoder), 0);
  // The source must be a real PNG, so that the "BM" signature read later can only come from a
  // conversion and not from a copied file.
  ASSERT_EQ(GdipSaveImageToFile(red->Handle(), Widen(png).c_str(), &pngEncoder, nullptr), Ok);

  ASSERT_TRUE(SavePictureAsBmp(png, target));
  const auto bytes = io::ReadWholeFile(target).bytes;
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  TGdipBitmap written;
  written.CreateFromFile(target);
  EXPECT_EQ(written.Width(), 4);
  EXPECT_EQ(test::PixelOf(written, 3, 2), 0xFFFF0000u);

  // The same source path now holds text. The target must keep its earlier bytes, so a failed
  // conversion can't cost the user the current wallpaper.
  ASSERT_TRUE(io::WriteWholeFile(png, "not a picture"));
  EXPECT_FALSE(SavePictureAsBmp(png, target));
  EXPECT_EQ(io::ReadWholeFile(target).bytes, bytes);
}

// Characters are measured until their sum passes the limit, and one more is kept after the one
// that passed it. The "..." is added only if text remains beyond that, so a text can come out
// wider than the limit yet whole. The truncated flag is written on every call, also when nothing
// is cut.
TEST_F(ShellGdiplus, FitTextToWidthCutsOneCharacterPastTheLimit) {
  TGdipBitmap canvas;
  canvas.Create(200, 50);
  GpStatus status = Ok;
  const auto graphics =
      MakeGdip<GdipGraphicsOwner>(status, GdipGetImageGraphicsContext, canvas.Handle());
  const auto family = MakeGdip<GdipFontFamilyOwner>(status, GdipCreateFontFamilyFromName, L"Arial",
                                                    static_cast<GpFontCollection*>(nullptr));
  // The size is in pixels, the unit the limits below are compared in.
  const auto font =
      MakeGdip<GdipFontOwner>(status, GdipCreateFont, family.get(), REAL{10}, 0, UnitPixel);
  const auto format = MakeGdip<GdipStringFormatOwner>(status, GdipCreateStringFormat, 0, LANGID{0});
  ASSERT_TRUE(graphics && font && format);
  auto fit = [&](std::wstring_view text, float limit, bool& truncated) {
    return FitTextToWidth(graphics.get(), font.get(), format.get(), text, limit, truncated);
  };
  bool truncated = true;
  EXPECT_EQ(fit(L"", 10, truncated), L"");
  EXPECT_FALSE(truncated);
  EXPECT_EQ(fit(L"WWWWWWWWWWWWWWWWWWWW", 1000, truncated), L"WWWWWWWWWWWWWWWWWWWW");
  EXPECT_FALSE(truncated);
  // The first W already passes a limit of 1: one measured, two kept.
  EXPECT_EQ(fit(L"WWWWW", 1, truncated), L"WW...");
  EXPECT_TRUE(truncated);
  // Passed only by the next-to-last or the last character: kept whole.
  const RectF layout(0, 0, 0, 0);
  RectF box(0, 0, 0, 0);
  GdipMeasureString(graphics.get(), L"W", 1, font.get(), &layout, format.get(), &box, nullptr,
                    nullptr);
  ASSERT_GT(box.Width, 0);
  const float oneAndAHalf = box.Width * 1.5f;
  EXPECT_EQ(fit(L"WWW", oneAndAHalf, truncated), L"WWW");
  EXPECT_FALSE(truncated);
  EXPECT_EQ(fit(L"WWWW", oneAndAHalf, truncated), L"WWW...");
  EXPECT_TRUE(truncated);
  EXPECT_EQ(fit(L"WW", 1, truncated), L"WW");
  EXPECT_FALSE(truncated);
  // A surrogate pair counts as one character and is never split.
  EXPECT_EQ(fit(L"W\U0001F600WWW", 1, truncated), L"W\U0001F600...");
  EXPECT_TRUE(truncated);
}

// A caption can be megabytes long (a hand-edited item file); fitting it must
// look at no more of it than could ever be shown.
TEST(ShellHelpers, FitTextToWidthMeasuresOnlyWhatCanBeShownOfAHugeText) {
  const struct {
    const char* name;
    wchar_t fill;
    float width;  // of every character
    size_t kept;  // characters before the "..."
    size_t measured;
  } cases[] = {
      // 43 x 7 = 301 first passes 300.
      {"visible characters", L'W', 7.0f, 44, 43},
      // Nothing ever passes the limit; no more characters than pixels are
      // taken to fit.
      {"characters without width", L'\u200B', 0.0f, 302, 301},
  };
  const size_t megabyte = size_t{1} << 20;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::wstring text(megabyte, c.fill);
    size_t calls = 0;
    const CharacterMeasure measure = [&](std::wstring_view character) {
      EXPECT_EQ(character.size(), 1u);
      ++calls;
      return c.width;
    };
    bool truncated = false;
    const std::wstring fitted = FitTextToWidth(text, 300, measure, truncated);
    // Compared quietly: a failure must not print a megabyte.
    EXPECT_TRUE(fitted == std::wstring(c.kept, c.fill) + L"...") << fitted.size() << " characters";
    EXPECT_TRUE(truncated);
    EXPECT_EQ(calls, c.measured);
  }
}

// The prefix a caption is cut to before it is converted must fit it exactly
// as the whole text would, also when the cut falls inside a character.
TEST(ShellHelpers, FittingPrefixKeepsAllTheFittingUses) {
  const CharacterMeasure none = [](std::wstring_view) { return 0.0f; };
  const struct {
    const char* name;
    std::string unit;  // one character in UTF-8
  } cases[] = {{"one byte", "a"},
               {"two bytes", "\xc3\xa9"},
               {"three", "\xe2\x9c\x93"},
               {"four", "\xf0\x9f\x98\x80"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The first counts lie close to the cut at 8.5 pixels, where a prefix one character short
    // would show. The last one proves that the prefix doesn't grow with the text.
    for (size_t count : {size_t{10}, size_t{11}, size_t{12}, size_t{40}, size_t{5000}}) {
      std::string text;
      for (size_t i = 0; i < count; ++i)
        text += c.unit;
      text += "z";  // a last character of another length
      const std::string_view prefix = FittingPrefix(text, 8.5f);
      // At most 12 characters of up to 4 bytes each, so 48 bytes, even for the 20001 bytes of the
      // longest text.
      EXPECT_LE(prefix.size(), 4u * 12);
      bool wholeCut = false;
      bool prefixCut = false;
      EXPECT_EQ(FitTextToWidth(Widen(text), 8.5f, none, wholeCut),
                FitTextToWidth(Widen(prefix), 8.5f, none, prefixCut))
          << count;
      EXPECT_EQ(wholeCut, prefixCut) << count;
    }
  }
}

TEST(Shortcuts, CreateThenResolveGivesTheTarget) {
  const test::TempFolder folder(L"links");
  const std::string target = folder.Utf8() + "target.txt";
  const std::string link = folder.Utf8() + "target.lnk";
  ASSERT_TRUE(io::WriteWholeFile(target, "x"));
  ASSERT_TRUE(CreateShortcut(target, link));
  EXPECT_TRUE(io::FileExists(link));
  EXPECT_EQ(ResolveShortcut(link), target);
}

// Creating a link doesn't create its folder, so a missing one is a failure. Resolving has no error
// result: an unreadable or absent link gives back the path it was asked about. Whether a path is a
// shortcut is decided by its text alone, in either letter case, and the dot is required.
TEST(Shortcuts, FailuresAreReportedAndUnreadableLinksKeepTheirPath) {
  const test::TempFolder folder(L"links");
  EXPECT_FALSE(CreateShortcut(folder.Utf8() + "x.txt", folder.Utf8() + "missing\\x.lnk"));
  const std::string notALink = folder.Utf8() + "broken.lnk";
  ASSERT_TRUE(io::WriteWholeFile(notALink, "garbage"));
  EXPECT_EQ(ResolveShortcut(notALink), notALink);
  EXPECT_EQ(ResolveShortcut(folder.Utf8() + "none.lnk"), folder.Utf8() + "none.lnk");
  EXPECT_TRUE(IsShortcutPath("C:\\a\\B.LNK"));
  EXPECT_FALSE(IsShortcutPath("C:\\a\\lnk"));
}

// The second window takes the foreground after the first is minimized, so the call has to both
// restore and activate. It needs an interactive desktop, since the result is read back from the
// system.
TEST(Foreground, AMinimizedWindowIsRestoredAndBroughtToTheFront) {
  const UniqueWindow first(::CreateWindowExW(0, L"STATIC", L"first", WS_OVERLAPPEDWINDOW, 0, 0, 100,
                                             100, nullptr, nullptr, nullptr, nullptr));
  const UniqueWindow second(::CreateWindowExW(0, L"STATIC", L"second", WS_OVERLAPPEDWINDOW, 50, 50,
                                              100, 100, nullptr, nullptr, nullptr, nullptr));
  ::ShowWindow(first.get(), SW_SHOWMINIMIZED);
  ::ShowWindow(second.get(), SW_SHOW);
  ::SetForegroundWindow(second.get());
  EXPECT_TRUE(ForceForegroundWindow(first.get()));
  EXPECT_FALSE(::IsIconic(first.get()));
  EXPECT_EQ(::GetForegroundWindow(), first.get());
  EXPECT_FALSE(ForceForegroundWindow(nullptr));
}

}  // namespace
}  // namespace qv::win
