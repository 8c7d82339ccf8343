#pragma once

#include <string_view>

#include "win/graphics/gdiplus_api.h"

namespace qv::win {

// Saves a GDI+ image as a PNG file. False when GDI+ has no PNG encoder or
// the file cannot be written.
bool SaveAsPng(Gdiplus::GpImage* image, std::string_view utf8Path);

}  // namespace qv::win
