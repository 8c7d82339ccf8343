#pragma once

#include <cstdint>

#include "core/menu/menu_look.h"
#include "win/graphics/gdip_dib.h"

namespace qv::win {

// Sizes the surface to the look, clears it and paints the rounded panel,
// its pointer triangle on a root list, and the soft shadow under both.
void PaintMenuPanel(TGdipDIB& surface, const MenuListLook& look);

// Paints one entry over what the panel left in its rectangle: the plain or
// highlighted fill, then a separator line, or the caption with its arrow
// and check mark.
void PaintMenuRow(TGdipDIB& surface, const MenuListLook& look, int32_t row);

}  // namespace qv::win
