#pragma once

#include <cstdint>

#include "core/util/geometry_types.h"

namespace qv {

// While a launched icon rises and hangs it is drawn this much narrower on
// each side.
inline constexpr int32_t kLaunchSqueeze = 2;

// What moves one slot's pictures away from the slot the layout gives it.
struct SlotMotion {
  Rect Slot;                    // as the layout places it
  int32_t SlideOffset = 0;      // the reorder slide of the item moving aside
  bool SlideRight = false;      // ... and its direction
  int32_t PileRise = 0;         // a stack shown as a pile stands this much taller
  int32_t BorderIcon = 0;       // the slot's extra width, half of it on each side
  int32_t Rise = 0;             // how high the launch bounce lifts the icon
  bool Squeezed = false;        // a launched icon rising or hanging
  bool Mirror = false;          // the 3D dock shows a reflection under the icon
  int32_t ReflectionSpace = 0;  // between the icon and its reflection
};

// Where one slot's pictures go.
struct SlotPlacement {
  Rect Column;     // the slot after the slide; a separator is drawn in it
  Rect Icon;       // the icon's picture
  Rect Mirror;     // the reflection; empty without Mirror
  Rect Indicator;  // the icon's box without the squeeze: the running mark
                   // centres under it
};

// The slide moves the whole slot; the pile, the border, the launch rise and
// the squeeze then shape the icon's box within it. The reflection sinks as
// far as the icon rises.
SlotPlacement PlaceSlot(const SlotMotion& motion);

}  // namespace qv
