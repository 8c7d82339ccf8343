#include "win/launch/launch_sounds.h"

namespace qv::win {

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

void PlayLaunchSound(LaunchSound /*sound*/) {}

}  // namespace qv::win
