/*
 * Checks that a picture's format, size and depth can be read from its header, and that the budget
 * functions turn such a PictureSize into a decision on decoding. The reader tests take fixture
 * files, whole, cut short or with a few bytes overwritten, and hand them to ReadPictureSize. The
 * budget tests need no files: they build PictureSize values directly and ask MayDecodeWhole or
 * MayDecodeEighth.
 */
#include "core/graphics/picture_size.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "core/graphics/picture_budget.h"

// The fixtures under data/pictures were made with ImageMagick: 37 x 21
// pictures in each format and layout (the big-endian TIFF keeps its
// directory at the end of the file, both keep their samples' depths outside
// the directory), and a two-frame 30 x 20 animation.
namespace qv {
namespace {

using namespace std::literals;

std::string Fixture(const std::string& path) {
  // Binary mode keeps line-end bytes unchanged on Windows. A file that cannot be opened yields an
  // empty string.
  std::ifstream in(std::string(QV_SOURCE_DIR) + "/tests/core/data/" + path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Patched(std::string bytes, size_t at, std::string_view patch) {
  // Replaces as many bytes as the patch holds, so later offsets stay put. The position must not
  // lie past the end, or replace throws.
  bytes.replace(at, patch.size(), patch);
  return bytes;
}

// A source that counts what is asked of it, to show that the reader does
// not walk the whole file.
class CountingSource final : public ByteSource {
 public:
  explicit CountingSource(std::string_view bytes) : memory_(bytes) {}
  std::string_view Read(uint64_t offset, size_t length) override {
    // Counts the length asked for, even if the source has fewer bytes left to give.
    asked += length;
    return memory_.Read(offset, length);
  }
  size_t asked = 0;

 private:
  MemoryByteSource memory_;
};

TEST(PictureSize, ReadsEveryFormatFromItsHeader) {
  const struct {
    const char* file;
    PictureFormat format;
    uint32_t width, height, bits;
    uint64_t framePixels;
  } cases[] = {
      {"pictures/rgba_37x21.png", PictureFormat::Png, 37, 21, 32, 777},
      {"pictures/rgb48_37x21.png", PictureFormat::Png, 37, 21, 48, 777},
      {"pictures/palette_37x21.png", PictureFormat::Png, 37, 21, 1, 777},
      // Both frames are read in at once.
      {"pictures/anim_30x20.gif", PictureFormat::Gif, 30, 20, 8, 1200},
      {"pictures/bottom_up_37x21.bmp", PictureFormat::Bmp, 37, 21, 24, 777},
      {"pictures/core_37x21.bmp", PictureFormat::Bmp, 37, 21, 24, 777},
      {"pictures/progressive_37x21.jpg", PictureFormat::Jpeg, 37, 21, 24, 777},
      {"jpeg/grey_17x9.jpg", PictureFormat::Jpeg, 17, 9, 8, 153},
      {"jpeg/cmyk.jpg", PictureFormat::Jpeg, 8, 8, 32, 64},
      {"pictures/little_37x21.tif", PictureFormat::Tiff, 37, 21, 48, 777},
      {"pictures/big_37x21.tif", PictureFormat::Tiff, 37, 21, 24, 777},
  };
  for (const auto& c : cases) {
    const std::string bytes = Fixture(c.file);
    // Tells a missing fixture apart from a reader that fails on a good one.
    ASSERT_FALSE(bytes.empty()) << c.file;
    CountingSource source(bytes);
    const PictureSize size = ReadPictureSize(source);
    EXPECT_EQ(size.format, c.format) << c.file;
    EXPECT_EQ(size.width, c.width) << c.file;
    EXPECT_EQ(size.height, c.height) << c.file;
    EXPECT_EQ(size.bitsPerPixel, c.bits) << c.file;
    EXPECT_EQ(size.framePixels, c.framePixels) << c.file;
    // A gif is exempt: its frames are spread through the file, and framePixels needs them all,
    // here 2 x 30 x 20 = 1200.
    if (c.format != PictureFormat::Gif)
      EXPECT_LT(source.asked, 400u) << c.file;
  }
}

TEST(PictureSize, LayoutsTheHeaderAllows) {
  const std::string bmp = Fixture("pictures/bottom_up_37x21.bmp");
  // The segment put in front has the length FFFF, which counts its own two bytes and leaves FFFD
  // for the filling. The file's first three bytes, FF D8 FF, are dropped: the start marker is
  // already there, and the last of the three FF bytes introduces the file's next marker, so two
  // are fill.
  const std::string jpeg = Fixture("jpeg/blocks_420.jpg");
  // A segment as large as a segment can be ahead of the frame header, and
  // fill bytes before the next marker.
  const std::string padded =
      "\xFF\xD8\xFF\xE2\xFF\xFF"s + std::string(0xFFFD, 'x') + "\xFF\xFF\xFF"s + jpeg.substr(3);
  const std::string gif = Fixture("pictures/anim_30x20.gif");
  // A bmp keeps its height at offset 22, low byte first, so EB FF FF FF is -21 and must come out
  // as 21 rows. The gif patch shrinks the logical screen to 10 x 5, so 30 x 20 can only come from
  // the frames.
  const struct {
    const char* name;
    std::string bytes;
    uint32_t width, height;
  } cases[] = {
      // Rows stored top first: the height is negative.
      {"top-down bmp", Patched(bmp, 22, "\xEB\xFF\xFF\xFF"sv), 37, 21},
      {"big segment", padded, 48, 32},
      // A frame reaching past the logical screen grows the picture.
      {"gif frame outside", Patched(gif, 6, "\x0A\x00\x05\x00"sv), 30, 20},
  };
  for (const auto& c : cases) {
    const PictureSize size = ReadPictureSize(c.bytes);
    EXPECT_EQ(size.width, c.width) << c.name;
    EXPECT_EQ(size.height, c.height) << c.name;
  }
}

TEST(PictureSize, CutOrMalformedHeadersGiveTheFormatWithoutASize) {
  const std::string png = Fixture("pictures/rgba_37x21.png");
  const std::string gif = Fixture("pictures/anim_30x20.gif");
  const std::string bmp = Fixture("pictures/bottom_up_37x21.bmp");
  const std::string jpeg = Fixture("jpeg/blocks_420.jpg");
  const std::string tiff = Fixture("pictures/little_37x21.tif");
  const size_t sof = jpeg.find("\xFF\xC0"sv);
  // Cases below cut and patch at this position, so they mean nothing if the frame header is not
  // found. The height starts 5 bytes in, after the marker, the length and the sample depth.
  ASSERT_NE(sof, std::string::npos);
  // The png patches hit the width at 16, the height at 20 and the colour type at 25; the bmp
  // patches hit the header's own size at 14, the width at 18 and the height at 22. The lowest
  // 32-bit height has no positive counterpart, so it cannot be taken as a top-down picture. A jpeg
  // segment length of 1 is too small even for the two length bytes.
  const struct {
    const char* name;
    std::string bytes;
    PictureFormat format;
  } cases[] = {
      {"png cut in its header", png.substr(0, 20), PictureFormat::Png},
      {"png of no width", Patched(png, 16, "\0\0\0\0"sv), PictureFormat::Png},
      {"png of colour type 5", Patched(png, 25, "\x05"sv), PictureFormat::Png},
      {"png past 2^31 rows", Patched(png, 20, "\x80\0\0\0"sv), PictureFormat::Png},
      {"gif cut", gif.substr(0, 8), PictureFormat::Gif},
      {"bmp with an unknown header", Patched(bmp, 14, "\x20\0\0\0"sv), PictureFormat::Bmp},
      {"bmp of negative width", Patched(bmp, 18, "\xFF\xFF\xFF\xFF"sv), PictureFormat::Bmp},
      {"bmp of the lowest height", Patched(bmp, 22, "\0\0\0\x80"sv), PictureFormat::Bmp},
      // The height is left to a marker after the scan.
      {"jpeg of height 0", Patched(jpeg, sof + 5, "\0\0"sv), PictureFormat::Jpeg},
      {"jpeg cut before its frame", jpeg.substr(0, sof), PictureFormat::Jpeg},
      {"jpeg scan first", "\xFF\xD8\xFF\xDA\0\x02"s + jpeg.substr(2), PictureFormat::Jpeg},
      {"jpeg of garbage", "\xFF\xD8\xFF"s + std::string(8000, 'g'), PictureFormat::Jpeg},
      {"jpeg with a short segment", "\xFF\xD8\xFF\xE0\0\x01"s + jpeg, PictureFormat::Jpeg},
      {"tiff directory outside", Patched(tiff, 4, "\xFF\xFF\0\0"sv), PictureFormat::Tiff},
      {"tiff cut in its directory", tiff.substr(0, 170), PictureFormat::Tiff},
  };
  for (const auto& c : cases) {
    const PictureSize size = ReadPictureSize(c.bytes);
    // The signature is intact in each case, so the format is still reported; callers need Known()
    // before they use the size.
    EXPECT_EQ(size.format, c.format) << c.name;
    EXPECT_FALSE(size.Known()) << c.name << ": " << size.width << "x" << size.height;
  }
  // Here the signature itself is incomplete or foreign; the png one lacks just its last byte.
  for (std::string_view other : {""sv, "BM"sv, "\x89PNG\r\n\x1A"sv, "hello world"sv, "RIFF"sv})
    EXPECT_EQ(ReadPictureSize(other).format, PictureFormat::Unknown) << other;
}

PictureSize Of(PictureFormat format, uint32_t width, uint32_t height, uint32_t bits) {
  // Describes a single frame. Widening before the product keeps it from wrapping at 32 bits.
  return PictureSize{format, width, height, bits, uint64_t{width} * height};
}

TEST(PictureBudget, HugePicturesAndUnreadableHeadersAreNotDecoded) {
  // Depth counts as well as area: 16 million pixels pass at 24 bits and fail at 64, and 33 million
  // fail at 24. A recognised format without a size is refused, but a format the reader does not
  // know is let through.
  const struct {
    const char* name;
    PictureSize size;
    bool decode;
  } cases[] = {
      {"12000 x 12000 png", Of(PictureFormat::Png, 12000, 12000, 24), false},
      {"25000 x 25000 png", Of(PictureFormat::Png, 25000, 25000, 24), false},
      {"4000 x 4000 png", Of(PictureFormat::Png, 4000, 4000, 24), true},
      {"4000 x 4000 png, 16 bits a channel", Of(PictureFormat::Png, 4000, 4000, 64), false},
      {"8K screen shot", Of(PictureFormat::Png, 7680, 4320, 24), false},
      {"4K screen shot", Of(PictureFormat::Png, 3840, 2160, 32), true},
      {"largest gif", Of(PictureFormat::Gif, 65535, 65535, 8), false},
      {"bmp of unstated depth", Of(PictureFormat::Bmp, 4000, 2000, 0), true},
      {"format without a size", PictureSize{.format = PictureFormat::Tiff}, false},
      {"format the reader does not know", PictureSize{}, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MayDecodeWhole(c.size), c.decode) << c.name;

  // Every frame of an animation is held at once.
  PictureSize animation = Of(PictureFormat::Gif, 1000, 1000, 8);
  EXPECT_TRUE(MayDecodeWhole(animation));
  // Width and height stay at 1000, so only the total over 400 frames, 400 million pixels, can tip
  // the decision.
  animation.framePixels = uint64_t{1000} * 1000 * 400;
  EXPECT_FALSE(MayDecodeWhole(animation));
}

TEST(PictureBudget, AnEighthOfAJpegCountsWithItsFile) {
  const PictureSize photo = Of(PictureFormat::Jpeg, 6000, 4000, 24);
  EXPECT_TRUE(MayDecodeEighth(photo, 12 << 20));
  // Same photo, larger file: 200 MiB instead of 12 is enough to refuse it.
  EXPECT_FALSE(MayDecodeEighth(photo, uint64_t{200} << 20));
  // 25000 x 25000 at an eighth is 9.8 million blocks, some 70 MB.
  EXPECT_TRUE(MayDecodeEighth(Of(PictureFormat::Jpeg, 25000, 25000, 24), 30 << 20));
  // At an eighth this is still 8192 x 8192, about 67 million blocks.
  EXPECT_FALSE(MayDecodeEighth(Of(PictureFormat::Jpeg, 65535, 65535, 24), 30 << 20));
  // Small enough by any measure, but only a jpeg qualifies for the eighth.
  EXPECT_FALSE(MayDecodeEighth(Of(PictureFormat::Png, 600, 400, 24), 1 << 20));
  EXPECT_FALSE(MayDecodeEighth(PictureSize{.format = PictureFormat::Jpeg}, 1 << 20));
}

}  // namespace
}  // namespace qv
