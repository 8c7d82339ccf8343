#pragma once

#include <windows.h>
#include <dshow.h>

namespace qv::win {

// Owns what an AM_MEDIA_TYPE that DirectShow filled in points to: the
// format block and the optional object.
class MediaType {
 public:
  MediaType() = default;
  ~MediaType() { Free(); }
  MediaType(const MediaType&) = delete;
  MediaType& operator=(const MediaType&) = delete;

  AM_MEDIA_TYPE* put() {
    Free();
    return &type_;
  }
  const AM_MEDIA_TYPE& get() const { return type_; }

  // The frame header of an uncompressed video format; null for any other
  // format or a format block too short to hold it.
  const BITMAPINFOHEADER* VideoHeader() const;

 private:
  void Free();
  AM_MEDIA_TYPE type_{};
};

}  // namespace qv::win
