#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/skins/skin_elements.h"
#include "core/skins/skin_pixel_cache.h"
#include "win/graphics/gdip_bitmap.h"

namespace qv {

class TSettings;

// The loaded skin: its sixteen element pictures, handed out by element.
// Callers draw from them or copy them and never free them.
class TSkinLoader {
 public:
  // Unpacks the package into `destination` (a folder the loader owns: it is
  // emptied first, unless it holds this package's unpack already) and loads
  // every element. On failure nothing is loaded.
  bool Load(const std::string& package, const std::string& destination);
  void Clear();

  const TGdipBitmap& GetImage(SkinElement element) const {
    return Images[SkinElementIndex(element)];
  }

  std::array<TGdipBitmap, kSkinElementCount> Images;
  bool Loaded = false;
  bool TileMiddle = false;
  std::string FileName;
  // Where the loaded skin was unpacked, so that a later change of skin
  // unpacks there as well.
  std::string Folder;

 private:
  void ImagesFrom(const SkinPixels& pixels);
  SkinPixels PixelsOfImages() const;
};

// Where the decoded pictures of the skin unpacked into `folder` are kept
// between starts: beside the folder, which every load empties.
std::string SkinPixelCachePath(const std::string& folder);

// The user's own working folder for skins, for a program folder that cannot
// be written: "Quorvane Dock\Skins\Current\" in the local application
// data. Empty when the system names no such folder.
std::string PrivateSkinFolder();

// The start-up choice: the package named by the option "skin" (relative to
// the program folder), else the first package in Skins\, which the option
// then names. Unpacked into Skins\Current\ of the program folder or, when
// that cannot be written (a protected folder, a read-only share), into
// `privateFolder`. False when no skin could be loaded.
bool ChooseStartupSkin(TSkinLoader& skins, TSettings& settings, const std::string& programFolder,
                       const std::string& privateFolder);
// The same with PrivateSkinFolder.
bool ChooseStartupSkin(TSkinLoader& skins, TSettings& settings, const std::string& programFolder);

}  // namespace qv
