#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/sound/dock_sounds.h"
#include "core/sound/sound_scheme.h"

namespace qv::win {

// The dock's sounds from the chosen scheme below the Sounds folder. Each
// event plays asynchronously through one seam, which a test can replace;
// a disabled event, or one whose file is missing or on another computer,
// plays nothing at all.
class TSchemeSounds : public TDockSounds {
 public:
  using Player = std::function<void(const std::string& file)>;

  TSchemeSounds();
  // A player of the test's own instead of the system's, and a file system.
  TSchemeSounds(Player player, SoundFileSystem& files);
  ~TSchemeSounds() override;

  void ChooseScheme(const std::string& soundsFolder, std::string_view description) override;
  void Play(std::string_view event) override;

  TSoundSchemes& Schemes() { return schemes_; }

 private:
  std::unique_ptr<SoundFileSystem> ownFiles_;
  Player player_;
  TSoundSchemes schemes_;
};

// The scheme files as they are on this computer.
std::unique_ptr<SoundFileSystem> MakeWindowsSoundFiles();

}  // namespace qv::win
