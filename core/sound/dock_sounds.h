#pragma once

#include <string>
#include <string_view>

namespace qv {

// Plays the dock's event sounds ("OnPopupMenu", "OnClick", ...). This one is
// silent; the program's player plays the chosen sound scheme.
class TDockSounds {
 public:
  virtual ~TDockSounds() = default;
  virtual void Play(std::string_view event) { (void)event; }
  // Lists the schemes below `soundsFolder` and opens the one with that
  // description, or else the first.
  virtual void ChooseScheme(const std::string& soundsFolder, std::string_view description) {
    (void)soundsFolder;
    (void)description;
  }
};

}  // namespace qv
