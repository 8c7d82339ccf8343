#pragma once

#include "core/dock/dock_item.h"

namespace qv {

enum class DockItemKind { MinimizedWindow, Separator, Docklet, Stack, Folder, Special, Shortcut };

// An item carries several marks at once; the first one in this enum's order
// decides what the item is.
DockItemKind KindOf(const TDock& item);

}  // namespace qv
