/*
 * Writes decoded skin pictures into a cache, reads them back, and checks that a cache is refused
 * when its fingerprint or any of the tried bytes is wrong. The fingerprint is computed from the
 * package bytes and has to be given again on reading, which ties a cache to its package.
 */
#include "core/skins/skin_pixel_cache.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/skins/little_endian.h"

namespace qv {
namespace {

constexpr uint64_t kFingerprint = 0x0123456789abcdefull;

// Every element a different size and content; one left undecoded (empty).
SkinPixels SamplePixels() {
  SkinPixels pixels;
  // Element i is i + 1 by 2i + 1 pixels, so mixing up width and height shows from element 1 on.
  // The largest has 16 * 31 = 496 pixels, so the pixel number p stays clear of the element number
  // in bits 16 and up.
  for (uint32_t i = 0; i < pixels.size(); ++i) {
    if (i == 3)
      continue;
    SkinPicturePixels& picture = pixels[i];
    picture.Width = i + 1;
    picture.Height = 2 * i + 1;
    for (uint32_t p = 0; p < picture.Width * picture.Height; ++p)
      picture.Argb.push_back(0x80000000u | i << 16 | p);
  }
  return pixels;
}

TEST(SkinPixelCacheTest, ReadsBackWhatWasWritten) {
  const SkinPixels pixels = SamplePixels();
  const auto read = ReadSkinPixelCache(WriteSkinPixelCache(kFingerprint, pixels), kFingerprint);
  ASSERT_TRUE(read);
  for (size_t i = 0; i < pixels.size(); ++i) {
    EXPECT_EQ((*read)[i].Width, pixels[i].Width) << i;
    EXPECT_EQ((*read)[i].Height, pixels[i].Height) << i;
    EXPECT_EQ((*read)[i].Argb, pixels[i].Argb) << i;
  }
}

TEST(SkinPixelCacheTest, IgnoresCachesOfOtherPackagesAndDamagedCaches) {
  const std::string good = WriteSkinPixelCache(kFingerprint, SamplePixels());
  struct Case {
    const char* name;
    std::function<void(std::string&, uint64_t&)> damage;
  };
  // The fingerprint differs in bit 40, so comparing just its lower 32 bits would miss it. The
  // first picture record starts at byte 24 with the width, low byte first: 0x7f in byte 27 turns a
  // width of 1 into 0x7F000001. The height follows at byte 28.
  const Case cases[] = {
      {"another package", [](std::string&, uint64_t& f) { f ^= 1ull << 40; }},
      {"cut short by a byte", [](std::string& b, uint64_t&) { b.pop_back(); }},
      {"a byte too many", [](std::string& b, uint64_t&) { b += '\0'; }},
      {"header only", [](std::string& b, uint64_t&) { b.resize(24); }},
      {"empty", [](std::string& b, uint64_t&) { b.clear(); }},
      {"other magic", [](std::string& b, uint64_t&) { b[0] = 'X'; }},
      {"other version", [](std::string& b, uint64_t&) { b[8] = 2; }},
      {"other element count", [](std::string& b, uint64_t&) { b[20] = 15; }},
      // The first element's width: a huge side must not be allocated.
      {"side too large", [](std::string& b, uint64_t&) { b[24 + 3] = 0x7f; }},
      {"width without height",
       [](std::string& b, uint64_t&) { b.replace(28, 4, std::string(4, '\0')); }},
  };
  for (const Case& c : cases) {
    std::string bytes = good;
    uint64_t fingerprint = kFingerprint;
    c.damage(bytes, fingerprint);
    EXPECT_FALSE(ReadSkinPixelCache(bytes, fingerprint)) << c.name;
  }
}

TEST(SkinPixelCacheTest, FingerprintFollowsEveryByte) {
  // The last byte is the one changed and then dropped, which catches a fingerprint that leaves out
  // the tail.
  std::string package(1000, 'p');
  const uint64_t original = SkinPackageFingerprint(package);
  package[999] = 'q';
  EXPECT_NE(SkinPackageFingerprint(package), original);
  EXPECT_NE(SkinPackageFingerprint(package.substr(0, 999)), original);
}

}  // namespace
}  // namespace qv
