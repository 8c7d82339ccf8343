#pragma once

#include <cstdint>

#include "core/graphics/jpeg_segments.h"

namespace qv::jpeg {

// Decodes the entropy-coded data of one scan, starting at `data`, into the
// DC planes of the scan's components: the AC coefficients are decoded only
// to be stepped over. `stop` is set to where reading stopped, from which
// the next marker is searched.
JpegFault DecodeScan(Frame& frame, const Tables& tables, const ScanHeader& scan,
                     const uint8_t* data, const uint8_t* end, const uint8_t*& stop);

}  // namespace qv::jpeg
