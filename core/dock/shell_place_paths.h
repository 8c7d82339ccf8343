#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace qv {

// Shell paths of the special items, in the shell helpers' index order.
inline constexpr std::string_view kMyComputerPath = "::{20D04FE0-3AEA-1069-A2D8-08002B30309D}";
inline constexpr std::string_view kTrashPath = "::{645FF040-5081-101B-9F08-00AA002F954E}";
inline constexpr std::string_view kControlPanelPath =
    "::{20D04FE0-3AEA-1069-A2D8-08002B30309D}\\::{21EC2020-3AEA-1069-A2DD-08002B30309D}";

inline constexpr std::array<std::string_view, 3> kSpecialItemPaths = {kMyComputerPath, kTrashPath,
                                                                      kControlPanelPath};

// The index (0 My computer, 1 Trash, 2 Control panel) of the special path
// that `cmd` names, ignoring ASCII case; none for every other command.
std::optional<int> SpecialItemIndex(std::string_view cmd);

}  // namespace qv
