/*
 * Turns the raw bytes of a skin package into a header, a directory and element images. Loading and
 * the intactness test both begin with the header check against the real size and then read the
 * directory. Stored offsets and sizes pass through one bounds-checked slice before any bytes are
 * taken. A bad entry costs the loader just that element, while the intactness test fails on it.
 */
#include "core/skins/skin_package.h"

#include <algorithm>

#include "core/skins/little_endian.h"
#include "core/skins/skin_format.h"
#include "core/skins/windows_1252.h"
#include "core/text/ascii_case.h"

namespace qv {
namespace {

namespace format = skin_format;

bool SignatureMatches(std::string_view field) {
  // Without a NUL, find gives npos and substr keeps all 23 bytes, which cannot equal the
  // 22-character signature.
  return EqualsIgnoringAsciiCase(field.substr(0, field.find('\0')), format::kSignature);
}

}  // namespace

std::optional<PackageHeader> ReadPackageHeader(std::string_view bytes) {
  if (bytes.size() < format::kHeaderSize)
    return std::nullopt;
  PackageHeader header;
  header.Signature = bytes.substr(0, format::kSignatureField);
  header.Version = le::ReadU16(bytes, format::kVersionAt);
  header.Layout = le::ReadU16(bytes, format::kLayoutAt);
  header.TotalSize = le::ReadU32(bytes, format::kTotalSizeAt);
  header.NameLength = le::ReadI32(bytes, format::kNameLengthAt);
  header.NameOffset = le::ReadI32(bytes, format::kNameOffsetAt);
  return header;
}

HeaderCheck CheckPackageHeader(std::string_view firstBytes, uint64_t realSize) {
  std::optional<PackageHeader> header = ReadPackageHeader(firstBytes);
  if (!header)
    return HeaderCheck::TooShort;
  if (!SignatureMatches(header->Signature))
    return HeaderCheck::BadSignature;
  if (header->Version != format::kVersion)
    return HeaderCheck::BadVersion;
  // The stored size has 32 bits and the real one 64, so a file of 4 GiB or more never matches.
  if (header->TotalSize != realSize)
    return HeaderCheck::SizeMismatch;
  return HeaderCheck::Ok;
}

bool IsValidPackageHeader(std::string_view firstBytes, uint64_t realSize) {
  return CheckPackageHeader(firstBytes, realSize) == HeaderCheck::Ok;
}

std::optional<PackageDirectory> ReadPackageDirectory(std::string_view bytes) {
  if (bytes.size() < format::kDataStart)
    return std::nullopt;
  PackageDirectory directory;
  for (size_t i = 0; i < directory.size(); ++i) {
    // Entry 2, for example, starts at 39 + 2 * 10 = 59, with its size at 61 and its offset at 65.
    size_t entry = format::kHeaderSize + i * format::kEntrySize;
    directory[i].Size = le::ReadI32(bytes, entry + format::kEntrySizeAt);
    directory[i].Offset = le::ReadI32(bytes, entry + format::kEntryOffsetAt);
  }
  return directory;
}

std::optional<std::string_view> SliceOf(std::string_view bytes, int64_t offset, int64_t size) {
  // Both values come from 32-bit fields, so the sum cannot overflow 64 bits.
  if (offset < 0 || size < 0)
    return std::nullopt;
  // In a 200-byte buffer, offset 190 with size 20 reaches 210 and is refused, while offset 200
  // with size 0 passes and gives an empty slice.
  if (static_cast<uint64_t>(offset) + static_cast<uint64_t>(size) > bytes.size()) {
    return std::nullopt;
  }
  return bytes.substr(static_cast<size_t>(offset), static_cast<size_t>(size));
}

std::string DisplayNameOf(std::string_view bytes, const PackageHeader& header) {
  if (header.NameLength <= 0)
    return {};
  std::optional<std::string_view> name = SliceOf(bytes, header.NameOffset, header.NameLength);
  return name ? Windows1252ToUtf8(*name) : std::string();
}

std::optional<SkinPackage> ReadSkinPackage(std::string_view bytes) {
  if (!IsValidPackageHeader(bytes, bytes.size()))
    return std::nullopt;
  std::optional<PackageDirectory> directory = ReadPackageDirectory(bytes);
  if (!directory)
    return std::nullopt;
  // The dereference relies on the check above, which has already read a header from these same
  // bytes.
  PackageHeader header = *ReadPackageHeader(bytes);
  SkinPackage package;
  package.TileMiddle = header.Layout == format::kTileLayout;
  package.DisplayName = DisplayNameOf(bytes, header);
  for (size_t i = 0; i < directory->size(); ++i) {
    // The slice is copied into a string of its own, so the package doesn't depend on the buffer
    // after the return.
    const DirectoryEntry& entry = (*directory)[i];
    package.Elements[i] = std::string(SliceOf(bytes, entry.Offset, entry.Size).value_or(""));
  }
  return package;
}

bool IsIntactPackage(std::string_view bytes) {
  if (!IsValidPackageHeader(bytes, bytes.size()))
    return false;
  const std::optional<PackageDirectory> directory = ReadPackageDirectory(bytes);
  if (!directory)
    return false;
  for (const DirectoryEntry& entry : *directory) {
    // SliceOf accepts a size of 0, so an element without data has to be refused separately.
    if (entry.Size <= 0 || !SliceOf(bytes, entry.Offset, entry.Size))
      return false;
  }
  return true;
}

}  // namespace qv
