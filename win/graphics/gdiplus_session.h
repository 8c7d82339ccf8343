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
  // Leaves GDI+ up while any Guest is held: a thread that could not be
  // stopped in time may still be inside a GDI+ call, and pulling GDI+ from
  // under it would crash the exit. The process then ends with GDI+ up.
  ~TGdiplusSession();
  TGdiplusSession(const TGdiplusSession&) = delete;
  TGdiplusSession& operator=(const TGdiplusSession&) = delete;

  bool Started() const { return token_ != 0; }

  // Held by a thread other than the session's own for as long as it may
  // call GDI+; it is the last thing such a thread lets go of.
  class Guest {
   public:
    Guest();
    ~Guest();
    Guest(const Guest&) = delete;
    Guest& operator=(const Guest&) = delete;
  };
  // Guests held now, in the whole process.
  static int Guests();

 private:
  ULONG_PTR token_ = 0;
};

}  // namespace qv::win
