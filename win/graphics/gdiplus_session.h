#pragma once

#include <windows.h>

namespace qv::win {

// GDI+ for the life of this object: started with version 1 of the start-up
// record, a background thread and the external codecs, and shut down with
// the token it was started with. The program makes one before any surface
// or bitmap and keeps it until all of them are gone; tests make one per
// fixture. A failed start leaves every later GDI+ call failing quietly.
class TGdiplusSession {
 public:
  TGdiplusSession();
  ~TGdiplusSession();
  TGdiplusSession(const TGdiplusSession&) = delete;
  TGdiplusSession& operator=(const TGdiplusSession&) = delete;

  bool Started() const { return token_ != 0; }

 private:
  ULONG_PTR token_ = 0;
};

}  // namespace qv::win
