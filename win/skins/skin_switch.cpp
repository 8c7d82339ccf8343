/*
 * Loads another package into the loader, or the earlier one again when that fails, and reports the
 * result.
 */
#include "win/skins/skin_switch.h"

#include "win/skins/skin_loader.h"

namespace qv {

SkinSwitch SwitchSkinPackage(TSkinLoader& skins, const std::string& package,
                             const std::string& defaultFolder) {
  // Copied first, since Load overwrites FileName even when it fails.
  const std::string previous = skins.FileName;
  const std::string folder = skins.Folder.empty() ? defaultFolder : skins.Folder;
  if (skins.Load(package, folder))
    return SkinSwitch::Switched;
  if (!previous.empty() && skins.Load(previous, folder))
    return SkinSwitch::KeptPrevious;
  return SkinSwitch::NoneLoaded;
}

}  // namespace qv
