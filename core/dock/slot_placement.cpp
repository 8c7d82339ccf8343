/*
 * Derives a slot's rectangles in a chain, slot to box to icon to reflection, so each inherits the
 * shifts made before it.
 */
#include "core/dock/slot_placement.h"

namespace qv {
namespace {

Rect Moved(Rect r, int32_t dx, int32_t dy) {
  return Rect{r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
}

Rect Narrowed(Rect r, int32_t each) {
  return Rect{r.Left + each, r.Top, r.Right - each, r.Bottom};
}

}  // namespace

SlotPlacement PlaceSlot(const SlotMotion& motion) {
  SlotPlacement place;
  const int32_t slide = motion.SlideRight ? motion.SlideOffset : -motion.SlideOffset;
  place.Column = Moved(motion.Slot, slide, 0);
  Rect box = place.Column;
  box.Top -= motion.PileRise;
  box = Moved(Narrowed(box, motion.BorderIcon / 2), 0, -motion.Rise);
  place.Indicator = box;
  place.Icon = motion.Squeezed ? Narrowed(box, kLaunchSqueeze) : box;
  if (motion.Mirror) {
    // The icon's bottom is already lifted by Rise: one Rise returns to rest, the second sinks the
    // reflection. Rest bottom 100, rise 10, space 2: 90 + 20 + 2 = 112.
    const int32_t top = place.Icon.Bottom + 2 * motion.Rise + motion.ReflectionSpace;
    place.Mirror = Rect{place.Icon.Left, top, place.Icon.Right, top + place.Icon.Height()};
  }
  return place;
}

}  // namespace qv
