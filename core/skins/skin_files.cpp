/*
 * Reads skin packages from disk, checks them and turns them into a folder of image files.
 * ReadSkinPackageFile does the reading and parsing once, and its result can go first to
 * FindUnpackedSkin, which accepts a folder that already matches, and then to UnpackSkin, which
 * clears and rewrites it. Both return the same kind of record, so a caller can use either result
 * alike. Failures come back as false, an empty string or nullopt, without a cause.
 */
#include "core/skins/skin_files.h"

#include "core/io/file_store.h"
#include "core/io/path_rules.h"
#include "core/skins/skin_pixel_cache.h"

namespace qv {
namespace {

std::optional<std::string> ReadPackageBytes(const std::string& path) {
  io::ReadResult read = io::ReadWholeFile(path);
  if (read.status != io::ReadStatus::Ok)
    return std::nullopt;
  // The move is explicit because returning a member of a local does not move by itself, and the
  // whole package would be copied.
  return std::move(read.bytes);
}

bool IsSeparator(char c) {
  return c == '/' || c == '\\';
}

// A folder that is not there needs no removing; one that is there must go,
// or the new skin would be mixed with whatever stayed. Paths that may not be
// deleted are refused even when nothing is there yet.
bool ClearFolder(const std::string& folder) {
  if (!io::IsDeletableTreePath(folder))
    return false;
  // A plain file at this path counts as present too. A failed deletion is accepted only when
  // nothing was there before.
  bool present = io::DirectoryExists(folder) || io::FileExists(folder);
  return io::DeleteDirectoryTree(folder) || !present;
}

}  // namespace

bool IsValidPackage(const std::string& path) {
  std::optional<std::string> bytes = ReadPackageBytes(path);
  return bytes && IsValidPackageHeader(*bytes, bytes->size());
}

bool IsIntactPackageFile(const std::string& path) {
  std::optional<std::string> bytes = ReadPackageBytes(path);
  return bytes && IsIntactPackage(*bytes);
}

std::string ReadDisplayName(const std::string& path) {
  std::optional<std::string> bytes = ReadPackageBytes(path);
  if (!bytes)
    return {};
  std::optional<PackageHeader> header = ReadPackageHeader(*bytes);
  return header ? DisplayNameOf(*bytes, *header) : std::string();
}

// Index 9 in "skins" gives "skins/Folder.png". The index must be below kSkinElementCount, since
// the name table is read unchecked.
std::string SkinElementPath(const std::string& folder, size_t index) {
  bool separated = !folder.empty() && IsSeparator(folder.back());
  return folder + (separated ? "" : "/") + SkinElementFileName(index);
}

std::optional<std::array<std::string, kSkinElementCount>> WriteSkinElements(
    const SkinPackage& package, const std::string& folder) {
  if (!io::CreateDirectories(folder))
    return std::nullopt;
  std::array<std::string, kSkinElementCount> files;
  for (size_t i = 0; i < files.size(); ++i) {
    files[i] = SkinElementPath(folder, i);
    // A failure here leaves the earlier images in place: if index 5 fails, 0 to 4 are already
    // written.
    if (!io::WriteWholeFile(files[i], package.Elements[i]))
      return std::nullopt;
  }
  return files;
}

std::optional<SkinPackageFile> ReadSkinPackageFile(const std::string& packagePath) {
  std::optional<std::string> bytes = ReadPackageBytes(packagePath);
  if (!bytes)
    return std::nullopt;
  std::optional<SkinPackage> package = ReadSkinPackage(*bytes);
  if (!package)
    return std::nullopt;
  // The fingerprint covers the raw file bytes, which are dropped on return, so it has to be taken
  // here.
  return SkinPackageFile{std::move(*package), SkinPackageFingerprint(*bytes)};
}

std::optional<UnpackedSkin> UnpackSkin(const SkinPackageFile& package,
                                       const std::string& destinationFolder) {
  // From here on the old images are gone, so a failed write below leaves no complete skin in the
  // folder.
  if (!ClearFolder(destinationFolder))
    return std::nullopt;
  auto files = WriteSkinElements(package.Package, destinationFolder);
  if (!files)
    return std::nullopt;
  return UnpackedSkin{package.Package.TileMiddle, std::move(*files), package.Fingerprint};
}

std::optional<UnpackedSkin> UnpackSkin(const std::string& packagePath,
                                       const std::string& destinationFolder) {
  // Read fully into memory before the folder is cleared, so a bad package leaves the old skin
  // alone.
  std::optional<SkinPackageFile> package = ReadSkinPackageFile(packagePath);
  if (!package)
    return std::nullopt;
  return UnpackSkin(*package, destinationFolder);
}

std::optional<UnpackedSkin> FindUnpackedSkin(const SkinPackageFile& package,
                                             const std::string& folder) {
  UnpackedSkin found{package.Package.TileMiddle, {}, package.Fingerprint};
  for (size_t i = 0; i < kSkinElementCount; ++i) {
    found.Files[i] = SkinElementPath(folder, i);
    const io::ReadResult read = io::ReadWholeFile(found.Files[i]);
    // The contents are compared, not the fingerprint, and the first difference ends the search.
    // Other files in the folder are not looked at.
    if (read.status != io::ReadStatus::Ok || read.bytes != package.Package.Elements[i])
      return std::nullopt;
  }
  return found;
}

}  // namespace qv
