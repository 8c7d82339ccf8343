#pragma once

#include <cstdint>

#include "core/graphics/picture_size.h"

// How much memory making one thumbnail may take, and what a picture costs.
// The dock stays under 256 MB with its own working set of about 60 MB and
// one picture in hand at a time.
namespace qv {

inline constexpr uint64_t kPictureBudgetBytes = uint64_t{176} << 20;

// At most what a whole decode through the platform's decoder holds at once,
// as measured under GDI+: its codec's buffer at the file's own depth, its
// bitmap of up to 32 bits a pixel, and a 32-bit copy to read the pixels
// from when the bitmap has another format. An animation's frames count at
// the codec's depth.
uint64_t WholeDecodeBytes(const PictureSize& size);

// What the eighth-size JPEG decode holds: the file, one sample per 8x8
// block and component, and one 32-bit pixel per block.
uint64_t JpegEighthBytes(const PictureSize& size, uint64_t fileBytes);

// Whether to let the platform decode the whole picture. A format read here
// is decoded only when its size is known and within the budget; any other
// is left to the platform, which knows formats this reader does not.
bool MayDecodeWhole(const PictureSize& size, uint64_t budget = kPictureBudgetBytes);

bool MayDecodeEighth(const PictureSize& size, uint64_t fileBytes,
                     uint64_t budget = kPictureBudgetBytes);

}  // namespace qv
