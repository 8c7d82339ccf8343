#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/dock/dock_item.h"

namespace qv {

// Longest file name made here, in UTF-8 bytes: well inside every file
// system's limit, and the temporary folder and ".lnk" still fit a path.
inline constexpr std::size_t kMaxShortcutNameBytes = 100;

// The name a path or caption gets when nothing usable is left of it.
inline constexpr std::string_view kFallbackShortcutName = "Shortcut";

// The current language's names of the three special places.
struct SpecialPlaceNames {
  std::string MyComputer;    // "mycomputer"
  std::string Trash;         // "trash"
  std::string ControlPanel;  // "controlpanel"
};

// `text` made into one valid Windows file name: characters a name cannot
// hold (<>:"/\|?* and control characters) become '_', so no part of it can
// name another folder; trailing dots and spaces go, since Windows drops
// them; a device name (CON, PRN, AUX, NUL, COM0-9, LPT0-9, with or without
// an extension) gains a leading '_'; the length is capped without
// splitting a character; nothing left gives "Shortcut".
std::string SafeFileName(std::string_view text);

// The name (without ".lnk") of the shortcut that stands for an item
// dragged off the dock: the special place's name in the current language,
// else `cmdBaseName` (the base name of Cmd, without its extension), else
// the whole caption; made safe as above.
std::string ShortcutName(const TDock& item, std::string_view cmdBaseName,
                         const SpecialPlaceNames& names);

}  // namespace qv
