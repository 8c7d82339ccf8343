#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/skins/skin_elements.h"

namespace qv {

// How the dock's background fills the space between its two ends. Readers
// take every value other than Tile as Stretch.
enum class SkinLayout : uint16_t { Stretch = 1, Tile = 2 };

// A complete package: header, directory, the element images in index order,
// then the display name in Windows-1252 (characters it lacks become '?').
// Empty when the whole would not fit the format's 32-bit signed offsets.
std::string BuildSkinPackage(const std::array<std::string, kSkinElementCount>& elementBytes,
                             std::string_view displayNameUtf8, SkinLayout layout);

}  // namespace qv
