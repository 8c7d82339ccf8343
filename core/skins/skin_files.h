#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/skins/skin_elements.h"
#include "core/skins/skin_package.h"

// Skin packages on disk. Paths are UTF-8.
namespace qv {

// Whether the package may be listed or loaded: see CheckPackageHeader.
bool IsValidPackage(const std::string& path);

// Whether every element of the package is there: see IsIntactPackage.
bool IsIntactPackageFile(const std::string& path);

// The package's display name; empty when it has none or cannot be read.
std::string ReadDisplayName(const std::string& path);

// `folder` + element name + ".png". A folder not ending in '/' or '\' gets
// a '/', which Windows accepts as well.
std::string SkinElementPath(const std::string& folder, size_t index);

// Creates `folder` (with missing parents) and writes each element's image
// into it, replacing files of the same name and leaving everything else
// there alone. Returns the written paths by element index.
std::optional<std::array<std::string, kSkinElementCount>> WriteSkinElements(
    const SkinPackage& package, const std::string& folder);

struct UnpackedSkin {
  bool TileMiddle = false;
  // The sixteen image files, by element index.
  std::array<std::string, kSkinElementCount> Files;
  // SkinPackageFingerprint of the package's bytes.
  uint64_t Fingerprint = 0;
};

// A package file read and checked, not yet written anywhere.
struct SkinPackageFile {
  SkinPackage Package;
  // SkinPackageFingerprint of the file's bytes.
  uint64_t Fingerprint = 0;
};

// Nullopt when the file can't be read or is no valid package.
std::optional<SkinPackageFile> ReadSkinPackageFile(const std::string& packagePath);

// Unpacks a package into a working folder that belongs to the program: the
// folder is deleted with everything below it and made again, so no image of
// an earlier skin stays behind. The destination must be absolute and not a
// root. Nothing on disk changes when the package is unreadable or invalid,
// and nothing is written when the old folder cannot be removed.
std::optional<UnpackedSkin> UnpackSkin(const std::string& packagePath,
                                       const std::string& destinationFolder);
std::optional<UnpackedSkin> UnpackSkin(const SkinPackageFile& package,
                                       const std::string& destinationFolder);

// The folder as an earlier UnpackSkin of this same package left it, when
// every element file is there with the package's bytes; nullopt otherwise.
// Reading sixteen small files costs less than deleting and writing them.
std::optional<UnpackedSkin> FindUnpackedSkin(const SkinPackageFile& package,
                                             const std::string& folder);

}  // namespace qv
