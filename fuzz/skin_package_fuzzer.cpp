// Feeds arbitrary bytes to the skin package reader. Whatever parses must come
// back unchanged through the writer, and any text must survive the trip
// through the display-name code page once it has been reduced to it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/skins/skin_format.h"
#include "core/skins/skin_package.h"
#include "core/skins/skin_package_writer.h"
#include "core/skins/windows_1252.h"
#include "fuzz/require.h"

namespace {

namespace format = qv::skin_format;

void RoundTripPackage(const qv::SkinPackage& package) {
  qv::SkinLayout layout = package.TileMiddle ? qv::SkinLayout::Tile : qv::SkinLayout::Stretch;
  std::string rebuilt = qv::BuildSkinPackage(package.Elements, package.DisplayName, layout);
  std::optional<qv::SkinPackage> reread = qv::ReadSkinPackage(rebuilt);
  Require(reread.has_value());
  Require(reread->TileMiddle == package.TileMiddle);
  Require(reread->Elements == package.Elements);
  Require(reread->DisplayName == package.DisplayName);
}

void RoundTripText(std::string_view text) {
  std::string ansi = qv::Utf8ToWindows1252(text);
  Require(qv::Utf8ToWindows1252(qv::Windows1252ToUtf8(ansi)) == ansi);
}

// The same bytes with a header that passes the check, so that mutations
// which change the length still reach the directory and the name.
std::string WithValidHeader(std::string_view bytes) {
  std::string fixed(bytes);
  if (fixed.size() < format::kHeaderSize)
    return fixed;
  fixed.replace(0, format::kSignature.size(), format::kSignature);
  fixed[format::kSignature.size()] = '\0';
  fixed[format::kVersionAt] = static_cast<char>(format::kVersion & 0xFF);
  fixed[format::kVersionAt + 1] = static_cast<char>(format::kVersion >> 8);
  for (size_t i = 0; i < 4; ++i)
    fixed[format::kTotalSizeAt + i] = static_cast<char>(fixed.size() >> (8 * i) & 0xFF);
  return fixed;
}

void Check(std::string_view bytes) {
  bool headerValid = qv::IsValidPackageHeader(bytes, bytes.size());
  std::optional<qv::SkinPackage> package = qv::ReadSkinPackage(bytes);
  // Whatever loads also passes the listing check; past the header only a
  // cut-short directory can fail.
  Require(package.has_value() == (headerValid && bytes.size() >= format::kDataStart));
  if (package)
    RoundTripPackage(*package);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Check(bytes);
  std::string fixed = WithValidHeader(bytes);
  Require(qv::IsValidPackageHeader(fixed, fixed.size()) == (size >= format::kHeaderSize));
  Check(fixed);
  RoundTripText(bytes);
  return 0;
}
