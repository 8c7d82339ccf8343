#pragma once

#include <cstdint>
#include <vector>

#include "core/util/geometry_types.h"

namespace qv {

// Which fan entry each pixel of the window belongs to: 0 for none, else the
// entry's hit index (its position + 1). Entries are stamped from the
// bottom of the fan to the top, so a later one covers an earlier one.
//
// A stamp is exact: every pixel takes the index of one picture pixel
// (nearest neighbour, no blending), and only where that pixel is not fully
// transparent. An edge or a soft shadow therefore never produces a mixed
// value that would name a neighbouring entry.
class TStackHitMap {
 public:
  void Reset(int32_t width, int32_t height);
  void Clear();

  // The picture's alpha (`width` x `height`, rows top down) scaled into
  // `target`, turned by `angle` degrees clockwise about `centre`, as the
  // window draws it.
  struct Stamp {
    const uint8_t* Alpha = nullptr;
    int32_t Width = 0;
    int32_t Height = 0;
    Rect Target;
    float Angle = 0;
    float CentreX = 0;
    float CentreY = 0;
  };
  void Put(const Stamp& stamp, uint8_t hitIndex);

  // 0 outside the map.
  uint8_t At(int32_t x, int32_t y) const;
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }

 private:
  int32_t width_ = 0;
  int32_t height_ = 0;
  std::vector<uint8_t> cells_;
};

// The entry position for a hit index, or -1 for none.
int32_t EntryOfHit(uint8_t hitIndex, int32_t entries);
// Fan entries past 255 share no index: they cannot be hit.
uint8_t HitIndexOf(int32_t position);

}  // namespace qv
