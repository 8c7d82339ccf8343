#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/skins/skin_elements.h"

// Reading a skin package held in memory. Every offset and size in the file is
// checked against the real buffer, so a damaged package never reads outside it.
namespace qv {

struct PackageHeader {
  std::string_view Signature;  // the whole 23-byte field, a view into the buffer
  uint16_t Version = 0;
  uint16_t Layout = 0;
  uint32_t TotalSize = 0;
  int32_t NameLength = 0;
  int32_t NameOffset = 0;
};

// Nullopt when fewer than the 39 header bytes are there.
std::optional<PackageHeader> ReadPackageHeader(std::string_view bytes);

enum class HeaderCheck { Ok, TooShort, BadSignature, BadVersion, SizeMismatch };

// The check that decides whether a package is listed or loaded: the header is
// readable, the signature (up to its first NUL, ignoring ASCII case) and the
// version match, and the size field equals `realSize`. `firstBytes` may be
// just the start of the file.
HeaderCheck CheckPackageHeader(std::string_view firstBytes, uint64_t realSize);
bool IsValidPackageHeader(std::string_view firstBytes, uint64_t realSize);

// One directory entry as stored. Negative values are never inside a file.
struct DirectoryEntry {
  int32_t Size = 0;
  int32_t Offset = 0;
};

using PackageDirectory = std::array<DirectoryEntry, kSkinElementCount>;

// Nullopt when the buffer ends before the directory does.
std::optional<PackageDirectory> ReadPackageDirectory(std::string_view bytes);

// The `size` bytes at `offset`, or nullopt when any of them lies outside.
std::optional<std::string_view> SliceOf(std::string_view bytes, int64_t offset, int64_t size);

// The display name as UTF-8. Empty when the length field is 0 or less, or
// when the name would reach outside the buffer.
std::string DisplayNameOf(std::string_view bytes, const PackageHeader& header);

struct SkinPackage {
  bool TileMiddle = false;
  std::string DisplayName;
  // Image data by element index. An entry that reaches outside the file
  // leaves its element empty; the rest of the package still loads.
  std::array<std::string, kSkinElementCount> Elements;
};

// `bytes` is the whole file. Nullopt when the header check fails or the
// directory is cut short.
std::optional<SkinPackage> ReadSkinPackage(std::string_view bytes);

// Stricter than the header check: every element has data and all of it lies
// inside the file. A package that fails it loads with pictures missing, so a
// skin on screen is not given up for it.
bool IsIntactPackage(std::string_view bytes);

}  // namespace qv
