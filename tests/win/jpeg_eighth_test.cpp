#include "core/graphics/jpeg_reduced.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "core/io/file_store.h"
#include "test_folder.h"
#include "win/common/utf.h"
#include "win/dock/icon_worker_source.h"
#include "win/graphics/gdip_bitmap.h"
#include "win/graphics/gdiplus_session.h"
#include "win/graphics/encoders.h"

// The eighth-size decoder against GDI+'s whole decode of what GDI+'s own
// encoder wrote: the same colours, block for block, show that the colour
// conversion, the sampling and the order of the blocks are right.
namespace qv::win {
namespace {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

// Neither width nor height a whole number of blocks.
constexpr int kWidth = 601;
constexpr int kHeight = 403;

// Gradients with grain, kept clear of black and white so that no channel
// is clipped: smooth areas and fine detail, as in a photograph.
TGdipBitmap PhotoLike(int width, int height) {
  TGdipBitmap photo;
  photo.Create(width, height);
  {
    const TGdipBitmap::TPixels pixels(photo);
    unsigned noise = 12345;
    for (int y = 0; pixels.Locked() && y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        noise = noise * 1103515245u + 12345u;
        const int grain = static_cast<int>(noise >> 28);
        const auto r = static_cast<uint8_t>(40 + x * 160 / width + grain);
        const auto g = static_cast<uint8_t>(40 + y * 160 / height + grain);
        const auto b = static_cast<uint8_t>(200 - (x + y) * 150 / (width + height) + grain);
        pixels.Row(y)[x] = RgbToArgb(r, g, b);
      }
    }
  }
  return photo;
}

std::string SaveJpeg(TGdipBitmap& picture, const std::string& path) {
  CLSID jpeg{};
  GetEncoderClsid("image/jpeg", jpeg);
  GdipSaveImageToFile(picture.Handle(), Widen(path).c_str(), &jpeg, nullptr);
  return path;
}

int Channel(uint32_t pixel, int c) {
  return static_cast<int>((pixel >> (8 * c)) & 0xFF);
}

// The mean of each channel over the visible pixels of one 8 x 8 block.
std::array<int, 3> BlockMean(const TGdipBitmap::TPixels& whole, int bx, int by) {
  std::array<int, 3> sum{};
  int count = 0;
  for (int y = by * 8; y < std::min(by * 8 + 8, whole.Height()); ++y)
    for (int x = bx * 8; x < std::min(bx * 8 + 8, whole.Width()); ++x, ++count)
      for (int c = 0; c < 3; ++c)
        sum[c] += Channel(whole.Row(y)[x], c);
  for (int& s : sum)
    s = (s + count / 2) / count;
  return sum;
}

class JpegEighthOnWindows : public ::testing::Test {
 protected:
  TGdiplusSession session_;
  test::TempFolder folder_{L"eighth"};
};

TEST_F(JpegEighthOnWindows, BlocksAgreeWithTheWholeDecode) {
  TGdipBitmap photo = PhotoLike(kWidth, kHeight);
  const std::string path = SaveJpeg(photo, folder_.Utf8() + "photo.jpg");
  const ReducedJpeg eighth = DecodeJpegEighth(io::ReadWholeFile(path).bytes);
  ASSERT_EQ(eighth.fault, JpegFault::None);
  ASSERT_EQ(eighth.pictureWidth, kWidth);
  ASSERT_EQ(eighth.pictureHeight, kHeight);
  ASSERT_EQ(eighth.width, 76);
  ASSERT_EQ(eighth.height, 51);

  TGdipBitmap whole;
  whole.CreateFromFile(path);
  ASSERT_EQ(whole.Width(), kWidth);
  const TGdipBitmap::TPixels pixels(whole);
  ASSERT_TRUE(pixels.Locked());
  std::array<int, 3> worst{};
  std::array<int, 3> bias{};
  for (int by = 0; by < eighth.height; ++by) {
    for (int bx = 0; bx < eighth.width; ++bx) {
      const std::array<int, 3> mean = BlockMean(pixels, bx, by);
      for (int c = 0; c < 3; ++c) {
        const int d = Channel(eighth.pixels[by * eighth.width + bx], c) - mean[c];
        worst[c] = std::max(worst[c], std::abs(d));
        bias[c] += d;
      }
    }
  }
  const int blocks = eighth.width * eighth.height;
  for (int c = 0; c < 3; ++c) {
    EXPECT_LE(worst[c], 6) << "channel " << c;
    EXPECT_LE(std::abs(bias[c]), blocks / 2) << "channel " << c;
  }
}

// The largest difference of any channel of any pixel; 256 for pictures
// of different sizes.
int WorstDifference(TGdipBitmap& a, TGdipBitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height())
    return 256;
  const TGdipBitmap::TPixels pixelsA(a);
  const TGdipBitmap::TPixels pixelsB(b);
  int worst = 0;
  for (int y = 0; pixelsA.Locked() && pixelsB.Locked() && y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      for (int c = 0; c < 4; ++c)
        worst = std::max(worst,
                         std::abs(Channel(pixelsA.Row(y)[x], c) - Channel(pixelsB.Row(y)[x], c)));
  return worst;
}

TGdipBitmap ReducedEighth(const std::string& path, int width, int height) {
  ReducedJpeg eighth = DecodeJpegEighth(io::ReadWholeFile(path).bytes);
  GpBitmap* wrapped = nullptr;
  GdipCreateBitmapFromScan0(eighth.width, eighth.height, eighth.width * 4, PixelFormat32bppARGB,
                            reinterpret_cast<BYTE*>(eighth.pixels.data()), &wrapped);
  TGdipBitmap reduced = Reduce(wrapped, width, height);
  GdipDisposeImage(wrapped);
  return reduced;
}

TGdipBitmap ReducedWhole(const std::string& path, int width, int height) {
  TGdipBitmap whole;
  whole.CreateFromFile(path);
  return Reduce(whole.Handle(), width, height);
}

// A large photograph is drawn from its eighth, a small one (whose eighth
// would have to be enlarged) from the whole picture. Either way it comes
// close to the whole picture reduced: the eighth is reduced from blocks,
// which fall across the thumbnail's pixels 8 pixels at a time, and 4:2:0
// colour from blocks of 16, so on this steep gradient a thumbnail pixel
// may take its colour from up to 16 pixels further along.
TEST_F(JpegEighthOnWindows, LargePhotographsAreDrawnFromTheEighth) {
  const struct {
    int width, height;
    bool fromEighth;
  } cases[] = {{kWidth, kHeight, true}, {320, 240, false}};
  for (const auto& c : cases) {
    TGdipBitmap photo = PhotoLike(c.width, c.height);
    const std::string path =
        SaveJpeg(photo, folder_.Utf8() + "photo" + std::to_string(c.width) + ".jpg");
    PhotoSource source = LoadPhotoSource(path, 68, 62);
    ASSERT_EQ(source.width, c.width);
    ASSERT_EQ(source.height, c.height);
    const int w = source.pixels.Width();
    const int h = source.pixels.Height();
    TGdipBitmap fromEighth = ReducedEighth(path, w, h);
    TGdipBitmap fromWhole = ReducedWhole(path, w, h);
    EXPECT_EQ(WorstDifference(source.pixels, c.fromEighth ? fromEighth : fromWhole), 0) << c.width;
    EXPECT_LE(WorstDifference(source.pixels, fromWhole), 10) << c.width;
  }
}

}  // namespace
}  // namespace qv::win
