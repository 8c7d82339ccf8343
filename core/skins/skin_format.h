#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/skins/skin_elements.h"

// Layout of a skin package (".kdsk"): a 39-byte header, a directory of one
// 10-byte entry per element, then the element images and the display name
// anywhere after it. All integers are little-endian; offsets count from the
// start of the file.
namespace qv::skin_format {

// Stored in a 23-byte field followed by a NUL.
inline constexpr std::string_view kSignature = "Skin for Quorvane Dock";
inline constexpr size_t kSignatureField = 23;
inline constexpr uint16_t kVersion = 0x0503;
// Any other layout value stretches the middle piece.
inline constexpr uint16_t kTileLayout = 2;

inline constexpr size_t kVersionAt = 23;
inline constexpr size_t kLayoutAt = 25;
inline constexpr size_t kTotalSizeAt = 27;
inline constexpr size_t kNameLengthAt = 31;
inline constexpr size_t kNameOffsetAt = 35;
inline constexpr size_t kHeaderSize = 39;

// An entry: 2 reserved bytes, the data size, the data offset.
inline constexpr size_t kEntrySize = 10;
inline constexpr size_t kEntrySizeAt = 2;
inline constexpr size_t kEntryOffsetAt = 6;
inline constexpr size_t kDirectorySize = kEntrySize * kSkinElementCount;
inline constexpr size_t kDataStart = kHeaderSize + kDirectorySize;

static_assert(kSignature.size() + 1 == kSignatureField);
static_assert(kDataStart == 199);

}  // namespace qv::skin_format
