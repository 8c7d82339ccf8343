/*
 * Builds a skin package in memory in one forward pass. The total is worked out first, because the
 * header is written before everything else and already holds the total and the place of the name.
 * The directory then gets running offsets, which are right only while the images are appended in
 * the same order.
 */
#include "core/skins/skin_package_writer.h"

#include <cstdint>
#include <limits>

#include "core/skins/little_endian.h"
#include "core/skins/skin_format.h"
#include "core/skins/windows_1252.h"

namespace qv {
namespace {

namespace format = skin_format;

constexpr uint64_t kLargestPackage = std::numeric_limits<int32_t>::max();

uint64_t TotalSize(const std::array<std::string, kSkinElementCount>& elements, size_t nameSize) {
  // Summed in 64 bits so that an oversized package is seen as such instead of wrapping; the later
  // casts to 32 bits rely on that check.
  uint64_t total = format::kDataStart + nameSize;
  for (const std::string& element : elements)
    total += element.size();
  return total;
}

void AppendHeader(std::string& out, SkinLayout layout, uint32_t total, uint32_t nameLength,
                  uint32_t nameOffset) {
  out.append(format::kSignature);
  out += '\0';
  le::AppendU16(out, format::kVersion);
  le::AppendU16(out, static_cast<uint16_t>(layout));
  le::AppendU32(out, total);
  le::AppendU32(out, nameLength);
  le::AppendU32(out, nameOffset);
}

}  // namespace

std::string BuildSkinPackage(const std::array<std::string, kSkinElementCount>& elementBytes,
                             std::string_view displayNameUtf8, SkinLayout layout) {
  std::string name = Utf8ToWindows1252(displayNameUtf8);
  uint64_t total = TotalSize(elementBytes, name.size());
  if (total > kLargestPackage)
    return {};
  // The name comes last: 1000 image bytes and a 5-byte name make a total of 1204, with the name at
  // 1199.
  uint32_t nameOffset = static_cast<uint32_t>(total - name.size());

  std::string out;
  out.reserve(static_cast<size_t>(total));
  AppendHeader(out, layout, static_cast<uint32_t>(total), static_cast<uint32_t>(name.size()),
               nameOffset);
  uint32_t offset = format::kDataStart;
  for (const std::string& element : elementBytes) {
    le::AppendU16(out, 0);  // reserved
    le::AppendU32(out, static_cast<uint32_t>(element.size()));
    le::AppendU32(out, offset);
    offset += static_cast<uint32_t>(element.size());
  }
  for (const std::string& element : elementBytes)
    out += element;
  out += name;
  return out;
}

}  // namespace qv
