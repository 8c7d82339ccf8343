/*
 * Looks up the PNG encoder among the installed codecs and saves the image through it.
 */
#include "win/graphics/png_writer.h"

#include <string>
#include <vector>

#include "win/common/utf.h"

namespace qv::win {
namespace {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

bool FindEncoder(const wchar_t* mimeType, CLSID& clsid) {
  UINT count = 0;
  UINT bytes = 0;
  if (GdipGetImageEncodersSize(&count, &bytes) != Ok || bytes == 0)
    return false;
  // Sized by bytes, not by count: the codec records are followed by the strings they point to, so
  // the buffer must outlive the comparisons below.
  std::vector<unsigned char> buffer(bytes);
  auto* codecs = reinterpret_cast<ImageCodecInfo*>(buffer.data());
  if (GdipGetImageEncoders(count, bytes, codecs) != Ok)
    return false;
  for (UINT i = 0; i < count; ++i) {
    if (std::wstring(codecs[i].MimeType) == mimeType) {
      // Copied by value, so it stays valid after the buffer is freed.
      clsid = codecs[i].Clsid;
      return true;
    }
  }
  return false;
}

}  // namespace

bool SaveAsPng(GpImage* image, std::string_view utf8Path) {
  CLSID png;
  if (image == nullptr || !FindEncoder(L"image/png", png))
    return false;
  return GdipSaveImageToFile(image, Widen(utf8Path).c_str(), &png, nullptr) == Ok;
}

}  // namespace qv::win
