#include "core/skins/skin_pixel_cache.h"

#include "core/skins/little_endian.h"

namespace qv {
namespace {

// Bumped whenever the layout below or the way pictures are decoded changes.
constexpr std::string_view kMagic = "QVSKINPX";
constexpr uint32_t kVersion = 1;
constexpr size_t kHeaderSize = 8 + 4 + 8 + 4;

bool ValidSize(const SkinPicturePixels& picture) {
  return picture.Width <= kSkinPixelCacheMaxSide && picture.Height <= kSkinPixelCacheMaxSide &&
         (picture.Width == 0) == (picture.Height == 0) &&
         picture.Argb.size() == size_t{picture.Width} * picture.Height;
}

// Reads one picture at `at`, moving `at` past it; false when the bytes end
// early or the size is out of range.
bool ReadPicture(std::string_view bytes, size_t& at, SkinPicturePixels& picture) {
  if (bytes.size() - at < 8)
    return false;
  picture.Width = le::ReadU32(bytes, at);
  picture.Height = le::ReadU32(bytes, at + 4);
  at += 8;
  if (picture.Width > kSkinPixelCacheMaxSide || picture.Height > kSkinPixelCacheMaxSide ||
      (picture.Width == 0) != (picture.Height == 0))
    return false;
  const size_t count = size_t{picture.Width} * picture.Height;
  if ((bytes.size() - at) / 4 < count)
    return false;
  picture.Argb.resize(count);
  for (uint32_t& pixel : picture.Argb) {
    pixel = le::ReadU32(bytes, at);
    at += 4;
  }
  return true;
}

}  // namespace

uint64_t SkinPackageFingerprint(std::string_view packageBytes) {
  uint64_t hash = 0xcbf29ce484222325ull;
  for (const char c : packageBytes) {
    hash ^= static_cast<uint8_t>(c);
    hash *= 0x100000001b3ull;
  }
  return hash;
}

std::string WriteSkinPixelCache(uint64_t fingerprint, const SkinPixels& pixels) {
  std::string out(kMagic);
  le::AppendU32(out, kVersion);
  le::AppendU32(out, static_cast<uint32_t>(fingerprint));
  le::AppendU32(out, static_cast<uint32_t>(fingerprint >> 32));
  le::AppendU32(out, static_cast<uint32_t>(pixels.size()));
  for (const SkinPicturePixels& picture : pixels) {
    // A picture that could not be decoded is kept as empty, exactly as the
    // decode left it.
    const bool valid = ValidSize(picture);
    le::AppendU32(out, valid ? picture.Width : 0);
    le::AppendU32(out, valid ? picture.Height : 0);
    if (valid) {
      for (const uint32_t pixel : picture.Argb)
        le::AppendU32(out, pixel);
    }
  }
  return out;
}

std::optional<SkinPixels> ReadSkinPixelCache(std::string_view bytes, uint64_t fingerprint) {
  if (bytes.size() < kHeaderSize || !bytes.starts_with(kMagic) || le::ReadU32(bytes, 8) != kVersion)
    return std::nullopt;
  const uint64_t stored = le::ReadU32(bytes, 12) | uint64_t{le::ReadU32(bytes, 16)} << 32;
  if (stored != fingerprint || le::ReadU32(bytes, 20) != kSkinElementCount)
    return std::nullopt;
  SkinPixels pixels;
  size_t at = kHeaderSize;
  for (SkinPicturePixels& picture : pixels) {
    if (!ReadPicture(bytes, at, picture))
      return std::nullopt;
  }
  if (at != bytes.size())
    return std::nullopt;
  return pixels;
}

}  // namespace qv
