#include "win/graphics/encoders.h"

#include <cwchar>
#include <string>
#include <vector>

#include "win/common/utf.h"
#include "win/graphics/gdiplus_api.h"

namespace qv::win {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

int GetEncoderClsid(std::string_view mimeType, CLSID& clsid) {
  UINT count = 0;
  UINT bytes = 0;
  if (GdipGetImageEncodersSize(&count, &bytes) != Ok || bytes == 0 || count == 0)
    return -1;
  // The codec records are followed by the strings they point to, so the
  // buffer is sized in bytes and aligned for the records.
  std::vector<ImageCodecInfo> buffer((bytes + sizeof(ImageCodecInfo) - 1) / sizeof(ImageCodecInfo));
  if (GdipGetImageEncoders(count, bytes, buffer.data()) != Ok)
    return -1;
  const std::wstring wanted = Widen(mimeType);
  int found = -1;
  for (UINT i = 0; i < count; ++i) {
    const wchar_t* mime = buffer[i].MimeType;
    if (mime != nullptr && wanted == mime) {
      clsid = buffer[i].Clsid;
      found = static_cast<int>(i);
    }
  }
  return found;
}

}  // namespace qv::win
