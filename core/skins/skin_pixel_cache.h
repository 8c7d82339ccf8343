#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/skins/skin_elements.h"

// A skin's decoded pictures, kept on disk between starts. Decoding the
// sixteen PNG files is most of what loading a skin costs (the first decode
// also starts the system's imaging codecs), while the same package is
// loaded at almost every start. The cache names the package it was made
// from by a fingerprint of its bytes, so a changed or different package is
// never shown with another's pictures; anything that doesn't read back
// exactly is ignored and the pictures are decoded again.
namespace qv {

struct SkinPicturePixels {
  uint32_t Width = 0;
  uint32_t Height = 0;
  // Straight-alpha ARGB, Width values per row, rows top down.
  std::vector<uint32_t> Argb;
};

using SkinPixels = std::array<SkinPicturePixels, kSkinElementCount>;

// The largest side a cached picture may have: far above any skin element,
// and small enough that no size read from a damaged file asks for more
// memory than the file itself holds.
inline constexpr uint32_t kSkinPixelCacheMaxSide = 4096;

// 64-bit FNV-1a of the package's bytes.
uint64_t SkinPackageFingerprint(std::string_view packageBytes);

std::string WriteSkinPixelCache(uint64_t fingerprint, const SkinPixels& pixels);

// Nullopt unless `bytes` is a whole cache of this format made from the
// package with `fingerprint`.
std::optional<SkinPixels> ReadSkinPixelCache(std::string_view bytes, uint64_t fingerprint);

}  // namespace qv
