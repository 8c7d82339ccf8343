/*
 * Tests the GDI+ picture class: creating, loading, copying, moving and locking its pixels.
 * Expected values are mostly checked through the flat GDI+ calls on Handle(), so the class is not
 * judged by its own accessors alone. A recurring rule is that a failed operation leaves an empty
 * bitmap, with a null handle and zero sizes, even if it held a picture before. Pixel access goes
 * through a scoped TPixels object, whose lock must have ended before GDI+ reads or draws on the
 * picture again.
 */
#include "win/graphics/gdip_bitmap.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <cstdio>
#include <string>

#include "core/graphics/argb.h"
#include "core/graphics/bitmap_handle.h"
#include "test_folder.h"
#include "win/common/utf.h"
#include "win/graphics/gdiplus_session.h"

namespace qv {
namespace {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;
using win::test::TempFolder;

class GdipBitmap : public ::testing::Test {
 protected:
  // GDI+ must be running before the first picture is made and until the last is gone. As a fixture
  // member the session is built before the test body and destroyed after the body's locals.
  win::TGdiplusSession session_;
};

CLSID EncoderFor(const wchar_t* mimeType) {
  UINT count = 0;
  UINT bytes = 0;
  GdipGetImageEncodersSize(&count, &bytes);
  // GDI+ asks for more bytes than the array of codecs takes, because the strings that MimeType and
  // its neighbours point to lie behind it in the same block. The buffer must therefore live
  // through the loop.
  std::string buffer(bytes, '\0');
  auto* codecs = reinterpret_cast<ImageCodecInfo*>(buffer.data());
  GdipGetImageEncoders(count, bytes, codecs);
  for (UINT i = 0; i < count; ++i) {
    if (std::wcscmp(codecs[i].MimeType, mimeType) == 0)
      return codecs[i].Clsid;
  }
  ADD_FAILURE() << "no encoder";
  return CLSID{};
}

// A width x height picture, opaque red with a translucent blue top-left
// pixel, saved in the given format.
void WritePicture(const std::string& path, const wchar_t* mimeType, PixelFormat format) {
  GpBitmap* bitmap = nullptr;
  // With stride 0 and no pixel pointer GDI+ allocates the memory itself.
  ASSERT_EQ(GdipCreateBitmapFromScan0(5, 3, 0, format, nullptr, &bitmap), Ok);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x)
      GdipBitmapSetPixel(bitmap, x, y, 0xFFFF0000);
  }
  GdipBitmapSetPixel(bitmap, 0, 0, 0x800000FF);
  const CLSID encoder = EncoderFor(mimeType);
  EXPECT_EQ(GdipSaveImageToFile(bitmap, win::Widen(path).c_str(), &encoder, nullptr), Ok);
  GdipDisposeImage(bitmap);
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::FILE* file = ::_wfopen(win::Widen(path).c_str(), L"wb");
  ASSERT_NE(file, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

Argb PixelAt(const TGdipBitmap& bitmap, int x, int y) {
  ARGB color = 0;
  GdipBitmapGetPixel(bitmap.Handle(), x, y, &color);
  return color;
}

TEST_F(GdipBitmap, CreateMakesATransparentArgbImage) {
  TGdipBitmap bitmap;
  bitmap.Create(3, 2);
  EXPECT_EQ(bitmap.Width(), 3);
  EXPECT_EQ(bitmap.Height(), 2);
  // 3 x 2 pixels of 4 bytes each make 24.
  EXPECT_EQ(bitmap.DataSize(), 24);
  EXPECT_EQ(bitmap.BoundsRect().right, 3);
  PixelFormat format = 0;
  GdipGetImagePixelFormat(bitmap.Handle(), &format);
  EXPECT_EQ(format, PixelFormat32bppARGB);
  EXPECT_EQ(PixelAt(bitmap, 2, 1), 0u);
}

TEST_F(GdipBitmap, ImpossibleSizesLeaveNoImage) {
  // Besides zero and negative sides, these are sizes whose byte count does not fit 32 bits: 30000
  // x 20000 x 4 is 2400000000 and turns negative as an int, while 65536 x 16385 x 4 wraps round to
  // a harmless-looking 262144.
  const SIZE sizes[] = {{0, 4}, {4, -1}, {30000, 20000}, {65536, 16385}, {INT_MAX, INT_MAX}};
  for (const SIZE& size : sizes) {
    TGdipBitmap bitmap;
    // Starting with a valid picture shows that the failed resize drops the old one.
    bitmap.Create(2, 2);
    bitmap.SetSize(size.cx, size.cy);
    EXPECT_EQ(bitmap.Handle(), nullptr) << size.cx << "x" << size.cy;
    EXPECT_EQ(bitmap.Width(), 0);
    EXPECT_EQ(bitmap.Height(), 0);
    const TGdipBitmap::TPixels pixels(bitmap);
    EXPECT_FALSE(pixels.Locked());
    EXPECT_EQ(pixels.Bits(), nullptr);
  }
}

TEST_F(GdipBitmap, PixelsGiveTheImageAndKeepWhatWasWritten) {
  TGdipBitmap bitmap;
  bitmap.Create(4, 2);
  {
    const TGdipBitmap::TPixels pixels(bitmap);
    ASSERT_TRUE(pixels.Locked());
    ASSERT_NE(pixels.Bits(), nullptr);
    EXPECT_EQ(pixels.Width(), 4);
    EXPECT_EQ(pixels.Height(), 2);
    // The stride counts pixels, not bytes, since it is added to the pixel pointer directly.
    EXPECT_EQ(pixels.Row(1), pixels.Bits() + pixels.Stride());
    {
      const TGdipBitmap::TPixels again(bitmap);
      EXPECT_FALSE(again.Locked()) << "a picture is locked once at a time";
    }
    // Still writes through the first lock: the refused second one must not have released it when
    // its scope ended.
    pixels.Row(1)[3] = 0x80123456;
  }
  EXPECT_EQ(PixelAt(bitmap, 3, 1), 0x80123456u);
}

TEST_F(GdipBitmap, ReadsPictureFilesAsArgbAndLetsThemGo) {
  struct Case {
    const char* name;
    const wchar_t* mimeType;
    PixelFormat format;
    Argb topLeft;
  } const cases[] = {
      {"bild-\xC3\xBC.png", L"image/png", PixelFormat32bppARGB, 0x800000FF},
      {"flat.bmp", L"image/bmp", PixelFormat24bppRGB, 0xFF000080},
  };
  TempFolder folder(L"gdip-files");
  for (const Case& c : cases) {
    const std::string path = folder.Utf8() + c.name;
    WritePicture(path, c.mimeType, c.format);
    TGdipBitmap bitmap;
    bitmap.CreateFromFile(path);
    EXPECT_EQ(bitmap.Width(), 5) << c.name;
    EXPECT_EQ(bitmap.Height(), 3);
    PixelFormat format = 0;
    GdipGetImagePixelFormat(bitmap.Handle(), &format);
    EXPECT_EQ(format, PixelFormat32bppARGB) << c.name;
    EXPECT_EQ(PixelAt(bitmap, 4, 2), 0xFFFF0000u);
    // The bitmap file has 24 bits per pixel and no alpha, so its corner comes back with 255, the
    // PNG's with 128. Just the alpha is compared, with 1 allowed for rounding.
    EXPECT_NEAR(AlphaOf(PixelAt(bitmap, 0, 0)), AlphaOf(c.topLeft), 1);
    // The bitmap is still alive here. An image that GDI+ loads from a file keeps that file open,
    // so the pixels must have been copied into an image of their own.
    EXPECT_TRUE(::DeleteFileW(win::Widen(path).c_str())) << "the file is not held open";
  }
}

TEST_F(GdipBitmap, UnreadableFilesLeaveNoImage) {
  TempFolder folder(L"gdip-garbage");
  // Begins with the genuine PNG signature, so the file is recognised by its first bytes and fails
  // later, in decoding.
  WriteBytes(folder.Utf8() + "garbage.png", "\x89PNG\r\n\x1a\n this is not a picture");
  WriteBytes(folder.Utf8() + "empty.bmp", "");
  for (const char* name : {"garbage.png", "empty.bmp", "missing.png"}) {
    TGdipBitmap bitmap;
    bitmap.Create(2, 2);
    bitmap.CreateFromFile(folder.Utf8() + name);
    EXPECT_EQ(bitmap.Handle(), nullptr) << name;
    EXPECT_EQ(bitmap.Width(), 0);
    EXPECT_EQ(bitmap.Height(), 0);
  }
}

TEST_F(GdipBitmap, CopiesAreIndependent) {
  TGdipBitmap original;
  original.Create(2, 2);
  GdipBitmapSetPixel(original.Handle(), 0, 0, 0xFF00FF00);

  TGdipBitmap copy;
  copy.CreateFromBitmap(original);
  TGdipBitmap assigned;
  assigned.Assign(original);
  for (TGdipBitmap* made : {&copy, &assigned}) {
    EXPECT_NE(made->Handle(), original.Handle());
    EXPECT_EQ(made->Width(), 2);
    EXPECT_EQ(PixelAt(*made, 0, 0), 0xFF00FF00u);
    // Paints the copy white; if it shared pixels with the original, the green checked below would
    // be gone.
    GdipBitmapSetPixel(made->Handle(), 0, 0, 0xFFFFFFFF);
  }
  EXPECT_EQ(PixelAt(original, 0, 0), 0xFF00FF00u);

  // The image passed in is the one about to be replaced, so it must not be disposed of before it
  // has been used.
  original.AssignImage(original.Handle());
  EXPECT_EQ(original.Width(), 2) << "assigning its own image keeps the picture";
  EXPECT_EQ(PixelAt(original, 0, 0), 0xFF00FF00u);
  original.AssignImage(nullptr);
  EXPECT_EQ(original.Width(), 0);
}

TEST_F(GdipBitmap, EndedPixelsLeaveThePictureFreeToDrawAndLockAgain) {
  TGdipBitmap bitmap;
  bitmap.Create(2, 2);
  {
    const TGdipBitmap::TPixels pixels(bitmap);
    ASSERT_TRUE(pixels.Locked());
  }
  GpGraphics* graphics = nullptr;
  ASSERT_EQ(GdipGetImageGraphicsContext(bitmap.Handle(), &graphics), Ok);
  EXPECT_EQ(GdipGraphicsClear(graphics, 0xFF00FF00), Ok);
  // The drawing context goes before the pixels are locked again.
  GdipDeleteGraphics(graphics);
  const TGdipBitmap::TPixels again(bitmap);
  ASSERT_TRUE(again.Locked());
  EXPECT_EQ(again.Row(1)[1], 0xFF00FF00u);
}

TEST_F(GdipBitmap, MovingHandsOverTheImage) {
  TGdipBitmap first;
  first.Create(2, 3);
  GpBitmap* const handle = first.Handle();
  TGdipBitmap second(std::move(first));
  // The moved-from bitmap is read on purpose: it must be empty, or two objects would dispose of
  // one image.
  EXPECT_EQ(first.Handle(), nullptr);
  EXPECT_EQ(first.Width(), 0);
  EXPECT_EQ(second.Handle(), handle);
  TGdipBitmap third;
  third.Create(1, 1);
  third = std::move(second);
  // The same handle shows that the picture was handed on, not copied, and that it took the place
  // of the 1 x 1 image.
  EXPECT_EQ(third.Handle(), handle);
  EXPECT_EQ(third.Height(), 3);
}

TEST_F(GdipBitmap, TheModelsBlankBitmapIsAGdipBitmap) {
  // A bad size gives a null pointer here, not an empty bitmap object.
  EXPECT_EQ(NewBlankBitmap(0, 3), nullptr);
  EXPECT_EQ(NewBlankBitmap(3, -1), nullptr);
  BitmapPtr blank = NewBlankBitmap(3, 2);
  ASSERT_NE(blank, nullptr);
  EXPECT_EQ(blank->Width(), 3);
  EXPECT_EQ(blank->Height(), 2);
  // Compiles because what BitmapPtr points to can be passed as a TGdipBitmap.
  EXPECT_EQ(PixelAt(*blank, 1, 1), 0u);
}

}  // namespace
}  // namespace qv
