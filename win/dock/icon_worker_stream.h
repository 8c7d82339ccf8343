#pragma once

#include <objidl.h>

#include <stop_token>
#include <string>

#include "win/shell/com_ptr.h"

namespace qv::win {

// A read-only stream over a file for GDI+ to decode from, which fails every
// read once `stop` is requested: a decoder that reads as it goes (a large
// picture, a file on a slow network share) then gives up at its next read
// instead of finishing. GDI+ may keep the stream as long as the bitmap
// lives. Empty when the file cannot be opened.
ComPtr<IStream> OpenStoppableStream(const std::string& path, std::stop_token stop);

}  // namespace qv::win
