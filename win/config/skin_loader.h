#pragma once

#include <array>
#include <string>

#include "core/skins/skin_elements.h"
#include "win/graphics/gdip_bitmap.h"

namespace qv {

class TSettings;

// The loaded skin: its sixteen element pictures, handed out by element.
// Callers draw from them or copy them and never free them.
class TSkinLoader {
 public:
  // Unpacks the package into `destination` (a folder the loader owns: it is
  // emptied first) and loads every element. On failure nothing is loaded.
  bool Load(const std::string& package, const std::string& destination);
  void Clear();

  const TGdipBitmap& GetImage(SkinElement element) const {
    return Images[SkinElementIndex(element)];
  }

  std::array<TGdipBitmap, kSkinElementCount> Images;
  bool Loaded = false;
  bool TileMiddle = false;
  std::string FileName;
};

// The start-up choice: the package named by the option "skin" (relative to
// the program folder), else the first package in Skins\, which the option
// then names. False when no skin could be loaded.
bool ChooseStartupSkin(TSkinLoader& skins, TSettings& settings, const std::string& programFolder);

}  // namespace qv
