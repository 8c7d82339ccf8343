/*
 * Finds the bitmap header inside an owned media type and releases what that type points to.
 */
#include "win/media/media_type.h"

#include <amvideo.h>
#include <uuids.h>

namespace qv::win {

const BITMAPINFOHEADER* MediaType::VideoHeader() const {
  if (type_.formattype != FORMAT_VideoInfo || type_.pbFormat == nullptr ||
      type_.cbFormat < sizeof(VIDEOINFOHEADER))
    return nullptr;
  return &reinterpret_cast<const VIDEOINFOHEADER*>(type_.pbFormat)->bmiHeader;
}

void MediaType::Free() {
  if (type_.pbFormat != nullptr)
    ::CoTaskMemFree(type_.pbFormat);
  if (type_.pUnk != nullptr)
    type_.pUnk->Release();
  // Clearing the struct lets Free run again, from put() and then the destructor, without a second
  // release.
  type_ = AM_MEDIA_TYPE{};
}

}  // namespace qv::win
