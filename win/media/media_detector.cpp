/*
 * Opens a file in DirectShow's media detector, selects its first video stream and copies out the
 * picture at half the stream's length. The stream must be current before its media type and length
 * are read, and these give the size and time of the frame request. That request is made twice,
 * first for the byte count and then for the data. Only E_NOTIMPL from the first request becomes
 * NotImplemented; the other errors become Failed.
 */
#include "win/media/media_detector.h"

#include <windows.h>
#include <dshow.h>
#include <qedit.h>

#include <cstdint>
#include <vector>

#include "win/common/utf.h"
#include "win/media/dib_frame.h"
#include "win/media/media_type.h"
#include "win/shell/com_ptr.h"

namespace qv::win {
namespace {

class Bstr {
 public:
  explicit Bstr(const std::wstring& text) : value_(::SysAllocString(text.c_str())) {}
  ~Bstr() { ::SysFreeString(value_); }
  Bstr(const Bstr&) = delete;
  Bstr& operator=(const Bstr&) = delete;
  BSTR get() const { return value_; }

 private:
  BSTR value_;
};

// On success the matching stream stays current in the detector, and the caller's type, length and
// frame calls rely on that. A stream that can't be selected or queried is skipped.
bool SelectVideoStream(IMediaDet& detector) {
  LONG streams = 0;
  if (FAILED(detector.get_OutputStreams(&streams)))
    return false;
  for (LONG i = 0; i < streams; ++i) {
    GUID type{};
    if (SUCCEEDED(detector.put_CurrentStream(i)) && SUCCEEDED(detector.get_StreamType(&type)) &&
        type == MEDIATYPE_Video)
      return true;
  }
  return false;
}

}  // namespace

DetectorResult GrabWithDetector(const std::string& fileName, TGdipBitmap& frame) {
  auto detector = CreateInstance<IMediaDet>(CLSID_MediaDet, IID_IMediaDet);
  const Bstr name(Widen(fileName));
  if (!detector || FAILED(detector->put_Filename(name.get())) || !SelectVideoStream(*detector))
    return DetectorResult::Failed;
  MediaType type;
  double length = 0;
  if (FAILED(detector->get_StreamMediaType(type.put())) || type.VideoHeader() == nullptr ||
      FAILED(detector->get_StreamLength(&length)))
    return DetectorResult::Failed;
  const BITMAPINFOHEADER& header = *type.VideoHeader();
  const LONG width = header.biWidth;
  // A negative biHeight marks rows stored top-down, so -480 is requested as 480.
  const LONG height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
  LONG size = 0;
  const HRESULT sized = detector->GetBitmapBits(length / 2, &size, nullptr, width, height);
  if (sized == E_NOTIMPL)
    return DetectorResult::NotImplemented;
  if (FAILED(sized) || size <= 0)
    return DetectorResult::Failed;
  std::vector<char> buffer(static_cast<size_t>(size));
  if (FAILED(detector->GetBitmapBits(length / 2, nullptr, buffer.data(), width, height)))
    return DetectorResult::Failed;
  return CopyPackedDib(reinterpret_cast<const BYTE*>(buffer.data()), buffer.size(), frame)
             ? DetectorResult::Grabbed
             : DetectorResult::Failed;
}

}  // namespace qv::win
