#include "win/launch/launch_sounds.h"

namespace qv::win {
namespace {

// Clicks and the Trash run on the UI thread only.
TDockSounds* gSounds = nullptr;

}  // namespace

std::string_view LaunchSoundName(LaunchSound sound) {
  switch (sound) {
    case LaunchSound::OnClick:
      return "OnClick";
    case LaunchSound::OnFullTrash:
      return "OnFullTrash";
    case LaunchSound::OnEmptyTrash:
      return "OnEmptyTrash";
  }
  return {};
}

void PlayLaunchSound(LaunchSound sound) {
  if (gSounds != nullptr)
    gSounds->Play(LaunchSoundName(sound));
}

void UseLaunchSounds(TDockSounds* sounds) {
  gSounds = sounds;
}

}  // namespace qv::win
