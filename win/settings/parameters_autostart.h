#pragma once

#include <string>

namespace qv::win {

// The dock starts with Windows through a shortcut in the user's Startup
// folder: that folder + "\QuorvaneDock.lnk". Empty when the system names no
// Startup folder.
std::string AutostartLinkPath();
bool AutostartLinkExists();
// Creates the shortcut to the running program, or deletes it. False when
// that failed.
bool SetAutostart(bool on);

}  // namespace qv::win
