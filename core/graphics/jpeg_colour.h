#pragma once

#include <vector>

#include "core/graphics/argb.h"
#include "core/graphics/jpeg_segments.h"

namespace qv::jpeg {

enum class ColourModel { Grey, YCbCr, Rgb };

// What the components of a decoded frame stand for: three are YCbCr as in
// JFIF, unless an Adobe segment says they are plain RGB.
ColourModel ModelOf(const Frame& frame, const Tables& tables);

// The eighth-size picture, ceil(width / 8) x ceil(height / 8), from the
// DC planes; a subsampled component's samples are repeated over the pixels
// they cover.
std::vector<Argb> ComposePixels(const Frame& frame, ColourModel model);

}  // namespace qv::jpeg
