/*
 * Tests a decoder that turns a JPEG into a picture one eighth as wide and high, with one pixel for
 * each 8 x 8 block. Results are compared with known flat colours, with block averages from a full
 * decode, and between files that differ in restart markers or fill bytes. For the failures, helper
 * functions find header segments in a good file and remove or overwrite bytes, and each damaged
 * file must give a particular fault.
 */
#include "core/graphics/jpeg_reduced.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

// The fixtures under data/jpeg were made with ImageMagick and cjpeg:
// blocks_* are 48 x 32 pictures of six flat 16 x 16 squares (4:2:0, one
// scan per component, and RGB with an Adobe segment); noise_* are 40 x 24
// pictures of noise, one of them with a restart marker after every MCU;
// noise_grey.pgm is noise_grey.jpg decoded whole by libjpeg.
namespace qv {
namespace {

using namespace std::literals;

std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(QV_SOURCE_DIR) + "/tests/core/data/jpeg/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

int Channel(Argb c, int shift) {
  return static_cast<int>((c >> shift) & 0xFF);
}

::testing::AssertionResult Near(Argb actual, Argb expected, int tolerance) {
  for (int shift : {0, 8, 16, 24})
    if (std::abs(Channel(actual, shift) - Channel(expected, shift)) > tolerance)
      return ::testing::AssertionFailure() << std::hex << actual << " is not near " << expected;
  return ::testing::AssertionSuccess();
}

// Where the first segment with this marker starts (its 0xFF), walking the
// headers; npos when the scan comes first.
size_t SegmentAt(const std::string& jpeg, uint8_t marker) {
  // Starts behind the two-byte start marker and stops when fewer than four bytes remain, since a
  // marker and its length field take four.
  for (size_t at = 2; at + 4 <= jpeg.size();) {
    const auto code = static_cast<uint8_t>(jpeg[at + 1]);
    if (code == marker)
      return at;
    // Compressed data follows the scan header and has no length fields to step by, so the walk
    // cannot go on.
    if (code == 0xDA)
      return std::string::npos;
    // The big-endian length counts its own two bytes but not the marker: 0x00 0x11 is 17, and the
    // next segment starts 19 bytes on.
    at += 2 + (static_cast<uint8_t>(jpeg[at + 2]) << 8 | static_cast<uint8_t>(jpeg[at + 3]));
  }
  return std::string::npos;
}

std::string WithoutSegments(std::string jpeg, uint8_t marker) {
  // Searches again after each removal, as the later offsets have moved and a file may hold several
  // segments with the same marker.
  for (size_t at; (at = SegmentAt(jpeg, marker)) != std::string::npos;)
    jpeg.erase(at,
               2 + (static_cast<uint8_t>(jpeg[at + 2]) << 8 | static_cast<uint8_t>(jpeg[at + 3])));
  return jpeg;
}

// Overwrites as many bytes as it is given, so the size and later offsets stay the same. Patches
// with zero bytes need an explicit length, as a plain literal would end at the first zero.
std::string Patched(std::string jpeg, size_t at, std::string_view bytes) {
  jpeg.replace(at, bytes.size(), bytes);
  return jpeg;
}

// The first byte of the entropy-coded data.
size_t ScanData(const std::string& jpeg) {
  const size_t sos = jpeg.find("\xFF\xDA");
  return sos + 2 + (static_cast<uint8_t>(jpeg[sos + 2]) << 8 | static_cast<uint8_t>(jpeg[sos + 3]));
}

// Fill bytes, which may come before any marker, before every marker.
std::string WithFillBytes(const std::string& jpeg) {
  std::string filled;
  for (size_t i = 0; i < jpeg.size(); ++i) {
    // 0xFF before 0x00 is a data byte and 0xFF before 0xFF is fill already, so neither counts. The
    // start marker at index 0 stays as it is. A restart marker FF D0 comes out as FF FF FF FF D0.
    const bool marker = i > 0 && jpeg[i] == '\xFF' && i + 1 < jpeg.size() && jpeg[i + 1] != '\0' &&
                        jpeg[i + 1] != '\xFF';
    if (marker)
      filled += "\xFF\xFF\xFF";
    filled += jpeg[i];
  }
  return filled;
}

TEST(JpegEighth, FlatBlocksKeepTheirColours) {
  // A 16 x 16 square covers 2 x 2 result pixels, so pixel (3, 1) is looked up as squares[0][1],
  // green.
  const Argb squares[2][3] = {{0xFFFF0000, 0xFF00FF00, 0xFF0000FF},
                              {0xFFFFFFFF, 0xFF808080, 0xFFC87828}};
  for (const char* name : {"blocks_420.jpg", "blocks_420_scans.jpg", "blocks_rgb.jpg"}) {
    const ReducedJpeg eighth = DecodeJpegEighth(Fixture(name));
    ASSERT_EQ(eighth.fault, JpegFault::None) << name;
    EXPECT_EQ(eighth.pictureWidth, 48) << name;
    EXPECT_EQ(eighth.pictureHeight, 32) << name;
    ASSERT_EQ(eighth.width, 6) << name;
    ASSERT_EQ(eighth.height, 4) << name;
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 6; ++x)
        EXPECT_TRUE(Near(eighth.pixels[y * 6 + x], squares[y / 2][x / 2], 3))
            << name << " at " << x << "," << y;
  }
}

TEST(JpegEighth, GreyPictureOfOddSizeRoundsUp) {
  // 17 x 9: columns of grey 40, 200 and, in the last one, 120.
  const ReducedJpeg eighth = DecodeJpegEighth(Fixture("grey_17x9.jpg"));
  ASSERT_EQ(eighth.fault, JpegFault::None);
  ASSERT_EQ(eighth.width, 3);
  ASSERT_EQ(eighth.height, 2);
  const Argb expected[] = {0xFF282828, 0xFFC8C8C8, 0xFF787878};
  for (int i = 0; i < 6; ++i)
    EXPECT_TRUE(Near(eighth.pixels[i], expected[i % 3], 2)) << i;
}

TEST(JpegEighth, PixelsAreTheBlockAveragesOfAWholeDecode) {
  const ReducedJpeg eighth = DecodeJpegEighth(Fixture("noise_grey.jpg"));
  ASSERT_EQ(eighth.fault, JpegFault::None);
  ASSERT_EQ(eighth.width, 5);
  ASSERT_EQ(eighth.height, 3);
  std::istringstream pgm(Fixture("noise_grey.pgm"));
  std::string magic;
  int width = 0, height = 0, top = 0;
  pgm >> magic >> width >> height >> top;
  // Takes the one whitespace byte between the text header and the binary samples; left in, it
  // would shift every sample by one.
  pgm.get();
  ASSERT_EQ(width, 40);
  std::string samples(40 * 24, '\0');
  pgm.read(samples.data(), static_cast<std::streamsize>(samples.size()));
  for (int by = 0; by < 3; ++by)
    for (int bx = 0; bx < 5; ++bx) {
      int sum = 0;
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
          sum += static_cast<uint8_t>(samples[(by * 8 + y) * 40 + bx * 8 + x]);
      // Adding 32, half the divisor, rounds to nearest: a sum of 100 gives 132 / 64 = 2, where
      // plain division gives 1.
      const int mean = (sum + 32) / 64;
      EXPECT_NEAR(Channel(eighth.pixels[by * 5 + bx], 0), mean, 1) << bx << "," << by;
    }
}

TEST(JpegEighth, RestartMarkersAndFillBytesChangeNoPixel) {
  const ReducedJpeg plain = DecodeJpegEighth(Fixture("noise_420.jpg"));
  ASSERT_EQ(plain.fault, JpegFault::None);
  ASSERT_EQ(plain.width, 5);
  const std::string restarts = Fixture("noise_420_restarts.jpg");
  for (const std::string& bytes : {restarts, WithFillBytes(restarts)}) {
    const ReducedJpeg eighth = DecodeJpegEighth(bytes);
    ASSERT_EQ(eighth.fault, JpegFault::None) << bytes.size();
    EXPECT_EQ(eighth.pixels, plain.pixels) << bytes.size();
  }
}

TEST(JpegEighth, OtherKindsAreRefusedWithTheirReason) {
  const std::string blocks = Fixture("blocks_420.jpg");
  // Counted from a segment's 0xFF, the marker takes bytes 0 and 1 and the length 2 and 3. The
  // frame header then has the precision at 4, the height at 5 and the width at 7.
  const size_t sof = SegmentAt(blocks, 0xC0);
  const struct {
    const char* name;
    std::string bytes;
    JpegFault fault;
  } cases[] = {
      {"progressive", Fixture("progressive.jpg"), JpegFault::Progressive},
      {"arithmetic", Fixture("arithmetic.jpg"), JpegFault::Arithmetic},
      {"CMYK", Fixture("cmyk.jpg"), JpegFault::Components},
      {"lossless", Patched(blocks, sof + 1, "\xC3"), JpegFault::Lossless},
      {"12-bit", Patched(blocks, sof + 4, "\x0C"), JpegFault::Precision},
      {"not a JPEG", "GIF89a", JpegFault::NotJpeg},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DecodeJpegEighth(c.bytes).fault, c.fault) << c.name;
}

TEST(JpegEighth, MalformedFilesAreFaults) {
  const std::string blocks = Fixture("blocks_420.jpg");
  const std::string restarts = Fixture("noise_420_restarts.jpg");
  const size_t sof = SegmentAt(blocks, 0xC0);
  const size_t sos = blocks.find("\xFF\xDA");
  const size_t data = ScanData(restarts);
  // Three one-bit codes overfill a Huffman table, since one bit has two values. In scan data FF 00
  // stands for a single 0xFF, so that patch gives sixteen one-bits, which JPEG does not allow as a
  // code. The first restart marker must be D0, so D3 there is out of turn.
  const struct {
    const char* name;
    std::string bytes;
    JpegFault fault;
  } cases[] = {
      {"no Huffman tables", WithoutSegments(blocks, 0xC4), JpegFault::BadTable},
      {"no quantisation tables", WithoutSegments(blocks, 0xDB), JpegFault::BadTable},
      {"no frame header", WithoutSegments(blocks, 0xC0), JpegFault::BadHeader},
      {"overfull Huffman table", Patched(blocks, SegmentAt(blocks, 0xC4) + 5, "\x03"),
       JpegFault::BadTable},
      {"zero width", Patched(blocks, sof + 7, std::string(2, '\0')), JpegFault::BadSize},
      {"zero height", Patched(blocks, sof + 5, std::string(2, '\0')), JpegFault::BadSize},
      {"larger than the file", Patched(blocks, sof + 5, "\xFF\xFF\xFF\xFF"), JpegFault::BadSize},
      {"unknown scan component", Patched(blocks, sos + 5, "\x09"), JpegFault::BadHeader},
      {"code no table has", Patched(restarts, data, "\xFF\x00\xFF\x00"sv), JpegFault::BadData},
      {"restart out of turn", Patched(restarts, restarts.find("\xFF\xD0", data), "\xFF\xD3"),
       JpegFault::BadData},
      {"end of image inside the scan", Patched(restarts, data + 20, "\xFF\xD9"),
       JpegFault::Truncated},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DecodeJpegEighth(c.bytes).fault, c.fault) << c.name;
}

TEST(JpegEighth, EveryCutBeforeTheLastScanEndsIsAFault) {
  // One file has a scan for each component and the other has restart markers, so cuts also fall
  // between complete scans and between complete intervals.
  for (const char* name : {"blocks_420_scans.jpg", "noise_420_restarts.jpg"}) {
    const std::string jpeg = Fixture(name);
    // Without its end-of-image marker the file still holds every block.
    const size_t end = jpeg.size() - 2;
    for (size_t cut = 0; cut < end; ++cut)
      EXPECT_NE(DecodeJpegEighth(jpeg.substr(0, cut)).fault, JpegFault::None) << name << cut;
    EXPECT_EQ(DecodeJpegEighth(jpeg.substr(0, end)).fault, JpegFault::None) << name;
  }
}

}  // namespace
}  // namespace qv
