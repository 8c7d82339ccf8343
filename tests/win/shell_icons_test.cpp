#include "win/shell/shell_icons.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/io/file_store.h"
#include "test_folder.h"
#include "win/graphics/gdiplus_session.h"
#include "win/shell/shortcuts.h"

namespace qv::win {
namespace {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

constexpr int kSide = 8;

uint32_t Pixel(GpBitmap* bitmap, int x, int y) {
  ARGB color = 0;
  GdipBitmapGetPixel(bitmap, x, y, &color);
  return color;
}

// An icon from a kSide x kSide colour DIB (left half `left`, right half
// `right`, as stored in memory) and a mask whose right half is set
// (transparent where there is no alpha). With `bitfields` the colour DIB's
// header carries the three colour masks.
UniqueIcon ColourIcon(uint32_t left, uint32_t right, bool bitfields) {
  struct {
    BITMAPINFOHEADER header;
    DWORD masks[3];
  } info{};
  info.header.biSize = sizeof(BITMAPINFOHEADER);
  info.header.biWidth = kSide;
  info.header.biHeight = -kSide;
  info.header.biPlanes = 1;
  info.header.biBitCount = 32;
  info.header.biCompression = bitfields ? BI_BITFIELDS : BI_RGB;
  info.masks[0] = 0xFF0000;
  info.masks[1] = 0x00FF00;
  info.masks[2] = 0x0000FF;
  void* bits = nullptr;
  UniqueBitmap colour(::CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info),
                                         DIB_RGB_COLORS, &bits, nullptr, 0));
  auto* pixels = static_cast<uint32_t*>(bits);
  for (int i = 0; i < kSide * kSide; ++i)
    pixels[i] = i % kSide < kSide / 2 ? left : right;
  // Rows of 16 bits, the first byte holding the 8 pixels (leftmost in its
  // top bit): the right half of every row set.
  std::vector<WORD> maskRows(kSide, 0x000F);
  UniqueBitmap mask(::CreateBitmap(kSide, kSide, 1, 1, maskRows.data()));
  ICONINFO icon{TRUE, 0, 0, mask.get(), colour.get()};
  return UniqueIcon(::CreateIconIndirect(&icon));
}

class ShellIcons : public ::testing::Test {
 protected:
  TGdiplusSession session_;
};

TEST_F(ShellIcons, ThirtyTwoBitIconsKeepTheirAlpha) {
  const UniqueIcon icon = ColourIcon(0x80FF0000, 0xFF0000FF, false);
  const GdipBitmapOwner bitmap = IconToGdipBitmap(icon.get());
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(Pixel(bitmap.get(), 0, 0), 0x80FF0000u);
  // Alpha wins over the mask: the right half stays opaque.
  EXPECT_EQ(Pixel(bitmap.get(), kSide - 1, kSide - 1), 0xFF0000FFu);
}

TEST_F(ShellIcons, IconsWithoutAlphaTakeItFromTheMaskLikeGdiplus) {
  for (bool bitfields : {false, true}) {
    const UniqueIcon icon = ColourIcon(0x00FF0000, 0x0000FF00, bitfields);
    const GdipBitmapOwner ours = IconToGdipBitmap(icon.get());
    ASSERT_TRUE(ours) << bitfields;
    EXPECT_EQ(Pixel(ours.get(), 1, 1), 0xFFFF0000u) << bitfields;
    EXPECT_EQ(Pixel(ours.get(), kSide - 1, 1) >> 24, 0u) << bitfields;
    GpBitmap* reference = nullptr;
    ASSERT_EQ(GdipCreateBitmapFromHICON(icon.get(), &reference), Ok);
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const uint32_t a = Pixel(ours.get(), x, y);
        const uint32_t b = Pixel(reference, x, y);
        EXPECT_EQ(a >> 24, b >> 24) << x << "," << y;
        if (b >> 24 != 0) {
          EXPECT_EQ(a, b) << x << "," << y;
        }
      }
    }
    GdipDisposeImage(reference);
  }
}

TEST_F(ShellIcons, BlackAndWhiteIconsUseBothHalvesOfTheMask) {
  // AND mask: left half clear (opaque), right half set (transparent). XOR:
  // the top rows white, the rest black.
  std::vector<BYTE> andBits(kSide * 2, 0);
  std::vector<BYTE> xorBits(kSide * 2, 0);
  for (int y = 0; y < kSide; ++y) {
    andBits[2 * y] = 0x0F;
    if (y < 2)
      xorBits[2 * y] = 0xF0;
  }
  const UniqueIcon icon(::CreateIcon(nullptr, kSide, kSide, 1, 1, andBits.data(), xorBits.data()));
  ASSERT_TRUE(icon);
  const GdipBitmapOwner bitmap = IconToGdipBitmap(icon.get());
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(Pixel(bitmap.get(), 0, 0), 0xFFFFFFFFu);
  EXPECT_EQ(Pixel(bitmap.get(), 0, kSide - 1), 0xFF000000u);
  EXPECT_EQ(Pixel(bitmap.get(), kSide - 1, kSide - 1) >> 24, 0u);
  EXPECT_FALSE(IconToGdipBitmap(nullptr));
}

bool SamePixels(GpBitmap* a, GpBitmap* b) {
  UINT wa = 0, ha = 0, wb = 0, hb = 0;
  GdipGetImageWidth(a, &wa);
  GdipGetImageHeight(a, &ha);
  GdipGetImageWidth(b, &wb);
  GdipGetImageHeight(b, &hb);
  if (wa != wb || ha != hb)
    return false;
  for (UINT y = 0; y < ha; ++y)
    for (UINT x = 0; x < wa; ++x)
      if (Pixel(a, static_cast<int>(x), static_cast<int>(y)) !=
          Pixel(b, static_cast<int>(x), static_cast<int>(y)))
        return false;
  return true;
}

TEST_F(ShellIcons, AShortcutShowsItsTargetsIcon) {
  const test::TempFolder folder(L"icons");
  const std::string target = folder.Utf8() + "tool.exe";
  const std::string link = folder.Utf8() + "tool.lnk";
  ASSERT_TRUE(io::WriteWholeFile(target, "MZ"));
  ASSERT_TRUE(CreateShortcut(target, link));
  const GdipBitmapOwner linkIcon = GetShellIconBitmap(link);
  const GdipBitmapOwner targetIcon = GetShellIconBitmap(target);
  ASSERT_TRUE(linkIcon);
  ASSERT_TRUE(targetIcon);
  UINT width = 0;
  GdipGetImageWidth(linkIcon.get(), &width);
  EXPECT_EQ(width, 32u);
  EXPECT_TRUE(SamePixels(linkIcon.get(), targetIcon.get()));
  // A file that is not there still gets its extension's icon.
  EXPECT_TRUE(GetShellIconBitmap(folder.Utf8() + "missing.txt"));
}

}  // namespace
}  // namespace qv::win
