/*
 * Checks the search for an Exif thumbnail at the head of a JPEG, which has to give the thumbnail's
 * place in the bytes and the size of the full picture. The input is built by putting one small
 * JPEG into the Exif block of another. The second test uses cut or unsuitable input, in which the
 * search must find nothing.
 */
#include "core/graphics/jpeg_exif.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "tests/support/exif_fixture.h"

namespace qv {
namespace {

using test::TiffOrder;
using test::WithExifThumbnail;

// A file that cannot be opened gives an empty string, not an error.
std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(QV_SOURCE_DIR) + "/tests/core/data/jpeg/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(JpegExif, FindsTheThumbnailAndThePicturesSizeInEitherByteOrder) {
  const std::string photo = Fixture("blocks_420.jpg");  // 48 x 32
  const std::string small = Fixture("grey_17x9.jpg");
  ASSERT_FALSE(photo.empty());
  ASSERT_FALSE(small.empty());
  for (TiffOrder order : {TiffOrder::LittleEndian, TiffOrder::BigEndian}) {
    const std::string camera = WithExifThumbnail(photo, small, order);
    const auto found = FindExifThumbnail(camera);
    ASSERT_TRUE(found) << static_cast<int>(order);
    // The offset counts from the start of the whole file, so the slice must equal the embedded
    // JPEG byte for byte.
    EXPECT_EQ(camera.substr(found->offset, found->length), small);
    EXPECT_EQ(found->pictureWidth, 48);
    EXPECT_EQ(found->pictureHeight, 32);
  }
}

TEST(JpegExif, RefusesHeadsWithoutAWholeThumbnailOrFrameHeader) {
  const std::string photo = Fixture("blocks_420.jpg");
  const std::string small = Fixture("grey_17x9.jpg");
  const std::string camera = WithExifThumbnail(photo, small);
  const std::string_view whole(camera);
  // Before the thumbnail: the start marker, the block's marker and length,
  // its name and the TIFF header and directories.
  const size_t thumbnailAt = 2 + 4 + 6 + 44;
  // The thumbnail starts at byte 56. The fifth row holds it complete but ends there, before the
  // frame header that gives the picture's size, so it is refused as well.
  const struct {
    const char* what;
    std::string_view head;
  } cases[] = {
      {"nothing", ""},
      {"the start marker alone", "\xFF\xD8"},
      {"cut inside the TIFF structure", whole.substr(0, 20)},
      {"cut inside the thumbnail", whole.substr(0, thumbnailAt + small.size() / 2)},
      {"cut before the frame header", whole.substr(0, thumbnailAt + small.size())},
      {"no Exif block", photo},
      {"not a JPEG", whole.substr(2)},
  };
  for (const auto& c : cases)
    EXPECT_FALSE(FindExifThumbnail(c.head)) << c.what;
}

}  // namespace
}  // namespace qv
