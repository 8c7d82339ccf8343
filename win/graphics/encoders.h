#pragma once

#include <windows.h>

#include <string_view>

namespace qv::win {

// The GDI+ image encoder whose MIME type is exactly `mimeType` (letter case
// counts: "image/BMP" finds nothing). Its class id goes to `clsid` and its
// index in GDI+'s list is returned; with several matches the last one wins.
// -1 when none matches.
int GetEncoderClsid(std::string_view mimeType, CLSID& clsid);

}  // namespace qv::win
