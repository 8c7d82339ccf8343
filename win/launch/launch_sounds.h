#pragma once

#include <string_view>

#include "core/sound/dock_sounds.h"

namespace qv::win {

// The sound events of clicks and of the Trash, named as sound schemes name
// them.
enum class LaunchSound { OnClick, OnFullTrash, OnEmptyTrash };

std::string_view LaunchSoundName(LaunchSound sound);

// Where clicks and the Trash ask for their sounds: the one place that hands
// the event to the program's sound scheme. Silent until a player is given.
void PlayLaunchSound(LaunchSound sound);
// The player lives for the whole program; null makes the events silent.
void UseLaunchSounds(TDockSounds* sounds);

}  // namespace qv::win
