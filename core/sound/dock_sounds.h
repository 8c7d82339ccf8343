#pragma once

#include <string_view>

namespace qv {

// Plays the dock's event sounds ("OnPopupMenu", "OnClick", ...). This one is
// silent: a sound scheme player takes its place once schemes exist.
class TDockSounds {
 public:
  virtual ~TDockSounds() = default;
  virtual void Play(std::string_view event) { (void)event; }
};

}  // namespace qv
