#pragma once

#include <string>

namespace qv {

class TSkinLoader;

enum class SkinSwitch {
  Switched,      // the package is the skin now
  KeptPrevious,  // it did not load; the skin shown before is loaded again
  NoneLoaded,    // neither loads: the dock has no skin
};

// Loads `package` where the loaded skin was unpacked. A package that fails
// to load must not leave the dock without pictures: the skin it had comes
// back.
SkinSwitch SwitchSkinPackage(TSkinLoader& skins, const std::string& package,
                             const std::string& defaultFolder);

}  // namespace qv
