#pragma once

#include "core/dock/dock_item.h"

namespace qv::win {

// The picture of a closed stack: up to four entries piled, the first entry
// in front and lowest, each one behind it a third of ten rows higher
// (offsets 0, 3, 7, 10 from back to front), and the stack's own icon over
// them when it has one, the pile then inset to fit inside its frame. The
// picture is width x (depth + 10); each entry is drawn width x depth. A
// stack whose window is open gets a blank picture.
BitmapPtr ComposePile(const TDock& stack, int width, int depth);

}  // namespace qv::win
