#pragma once

#include <string_view>

namespace qv::win {

// The sound events of clicks and of the Trash, named as sound schemes name
// them.
enum class LaunchSound { OnClick, OnFullTrash, OnEmptyTrash };

std::string_view LaunchSoundName(LaunchSound sound);

// Where clicks and the Trash ask for their sounds. The dock plays no sounds
// yet: this is the one place that hands the event to the sound scheme once
// the dock loads one.
void PlayLaunchSound(LaunchSound sound);

}  // namespace qv::win
