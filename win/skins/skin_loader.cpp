/*
 * Turns a skin package into the pictures of a TSkinLoader: the package is unpacked into a working
 * folder and its elements are decoded, or their pixels come from a cache file beside that folder.
 * The start-up choice tries the package named in the settings, then the first one listed, each in
 * the program's folder before the private one. Every attempt ends in Load, which clears the loader
 * before it can fail, so a failed try leaves no pictures behind for the next.
 */
#include "win/skins/skin_loader.h"

#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <functional>
#include <memory>
#include <utility>

#include "core/config/settings_store.h"
#include "core/io/file_store.h"
#include "core/skins/skin_files.h"
#include "core/skins/skin_pixel_cache.h"
#include "win/common/utf.h"
#include "win/graphics/bitmap_factory.h"

namespace qv {
namespace {

// Option values are relative to the program folder ("Skins\Default.kdsk");
// full paths are taken as they are.
std::string Resolve(const std::string& programFolder, const std::string& path) {
  // A colon in second place or two leading backslashes make a path full: "D:\a.kdsk" is kept,
  // while "Skins\Default.kdsk" gets programFolder in front. No separator is added, so
  // programFolder must end in one.
  bool absolute = (path.size() > 1 && path[1] == ':') || path.starts_with("\\\\");
  return absolute ? path : programFolder + path;
}

struct TaskMemFree {
  void operator()(wchar_t* text) const { ::CoTaskMemFree(text); }
};

// The program's own working folder first; the private one where that is
// refused. Asking the shell for the private folder costs start-up time, so it
// is looked up only then.
class WorkingFolders {
 public:
  WorkingFolders(const std::string& programFolder, std::function<std::string()> privateFolder)
      : own_(programFolder + "Skins\\Current\\"), privateFolder_(std::move(privateFolder)) {}

  bool LoadInto(TSkinLoader& skins, const std::string& package) {
    if (skins.Load(package, own_))
      return true;
    // The flag records the lookup, not the text: a system that names no folder leaves private_
    // empty, and must still not be asked again for the second package.
    if (!privateLooked_) {
      private_ = privateFolder_();
      privateLooked_ = true;
    }
    return !private_.empty() && skins.Load(package, private_);
  }

 private:
  std::string own_;
  std::function<std::string()> privateFolder_;
  std::string private_;
  bool privateLooked_ = false;
};

bool ChooseSkin(TSkinLoader& skins, TSettings& settings, const std::string& programFolder,
                std::function<std::string()> privateFolder) {
  WorkingFolders folders(programFolder, std::move(privateFolder));
  std::string chosen = settings.ReadString("skin", "");
  // A chosen package that loads in neither folder is not the end: the search goes on with the
  // packages found in Skins.
  if (!chosen.empty() && folders.LoadInto(skins, Resolve(programFolder, chosen)))
    return true;
  auto packages = io::ListFiles(programFolder + "Skins", ".kdsk");
  if (packages.empty())
    return false;
  std::string first = "Skins\\" + packages.front();
  // The option is written before the load, so it names this package whatever the load returns.
  settings.WriteString("skin", first);
  return folders.LoadInto(skins, programFolder + first);
}

}  // namespace

std::string SkinPixelCachePath(const std::string& folder) {
  std::string path = folder;
  // Trailing separators go, so that the name lands beside the folder and not in it:
  // "C:\Dock\Skins\Current\" gives "C:\Dock\Skins\Current.pixels".
  while (!path.empty() && (path.back() == '\\' || path.back() == '/'))
    path.pop_back();
  return path + ".pixels";
}

void TSkinLoader::ImagesFrom(const SkinPixels& pixels) {
  for (size_t i = 0; i < kSkinElementCount; ++i) {
    const SkinPicturePixels& picture = pixels[i];
    // Resetting the slot first leaves an element of zero width empty instead of with an older
    // picture.
    Images[i] = TGdipBitmap();
    if (picture.Width > 0)
      Images[i].CreateFromArgb(picture.Argb.data(), static_cast<int>(picture.Width),
                               static_cast<int>(picture.Height));
  }
}

SkinPixels TSkinLoader::PixelsOfImages() const {
  SkinPixels pixels;
  for (size_t i = 0; i < kSkinElementCount; ++i) {
    const TGdipBitmap& image = Images[i];
    pixels[i].Argb = win::ArgbPixelsOf(image.Handle(), image.Width(), image.Height());
    // A size is stored only with pixels to go with it, because ImagesFrom takes a width above zero
    // as the sign of a picture.
    if (!pixels[i].Argb.empty()) {
      pixels[i].Width = static_cast<uint32_t>(image.Width());
      pixels[i].Height = static_cast<uint32_t>(image.Height());
    }
  }
  return pixels;
}

void TSkinLoader::Clear() {
  for (TGdipBitmap& image : Images)
    image = TGdipBitmap();
  Loaded = false;
}

bool TSkinLoader::Load(const std::string& package, const std::string& destination) {
  // Set even if the load then fails, so a caller that wants to go back must copy the old name
  // beforehand, as SwitchSkinPackage does.
  FileName = package;
  Clear();
  const std::optional<SkinPackageFile> file = ReadSkinPackageFile(package);
  if (!file)
    return false;
  const std::string cachePath = SkinPixelCachePath(destination);
  const io::ReadResult cached = io::ReadWholeFile(cachePath);
  std::optional<SkinPixels> pixels;
  if (cached.status == io::ReadStatus::Ok)
    pixels = ReadSkinPixelCache(cached.bytes, file->Fingerprint);
  // The cache is written only after a whole unpack of its package, so with
  // a cache of this package the folder most likely holds it already.
  std::optional<UnpackedSkin> unpacked;
  if (pixels)
    unpacked = FindUnpackedSkin(*file, destination);
  // Also reached when the cache fits but the folder no longer holds the unpack; the cached pixels
  // are used all the same.
  if (!unpacked)
    unpacked = UnpackSkin(*file, destination);
  if (!unpacked)
    return false;
  TileMiddle = unpacked->TileMiddle;
  if (pixels) {
    ImagesFrom(*pixels);
  } else {
    for (size_t i = 0; i < kSkinElementCount; ++i)
      Images[i].CreateFromFile(unpacked->Files[i]);
    // Only a start saved; a cache that can't be written costs nothing else.
    io::WriteFileAtomically(cachePath,
                            WriteSkinPixelCache(unpacked->Fingerprint, PixelsOfImages()));
  }
  // Changed on success alone: after a failed load the folder of the earlier skin still stands
  // here.
  Folder = destination;
  Loaded = true;
  return true;
}

std::string PrivateSkinFolder() {
  wchar_t* raw = nullptr;
  const HRESULT found = ::SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &raw);
  // The shell's string has to be freed even when the call fails, so it gets its owner before the
  // result is tested.
  const std::unique_ptr<wchar_t, TaskMemFree> path(raw);
  if (FAILED(found) || !path)
    return {};
  return win::Narrow(path.get()) + "\\Quorvane Dock\\Skins\\Current\\";
}

bool ChooseStartupSkin(TSkinLoader& skins, TSettings& settings, const std::string& programFolder,
                       const std::string& privateFolder) {
  return ChooseSkin(skins, settings, programFolder, [privateFolder] { return privateFolder; });
}

bool ChooseStartupSkin(TSkinLoader& skins, TSettings& settings, const std::string& programFolder) {
  return ChooseSkin(skins, settings, programFolder, PrivateSkinFolder);
}

}  // namespace qv
