/*
 * Starts and stops GDI+ around a token that is nonzero only after a successful start, with a
 * process-wide count of guests that can hold back the shutdown.
 */
#include "win/graphics/gdiplus_session.h"

#include <atomic>

#include "win/graphics/gdiplus_api.h"

namespace qv::win {
namespace {

// Atomic because guests come and go on other threads.
std::atomic<int> guests{0};

}  // namespace

TGdiplusSession::TGdiplusSession() {
  Gdiplus::GdiplusStartupInput input;  // version 1, no debug callback
  if (Gdiplus::GdiplusStartup(&token_, &input, nullptr) != Gdiplus::Ok)
    token_ = 0;
}

TGdiplusSession::~TGdiplusSession() {
  if (token_ != 0 && guests.load() == 0)
    Gdiplus::GdiplusShutdown(token_);
}

TGdiplusSession::Guest::Guest() {
  ++guests;
}

TGdiplusSession::Guest::~Guest() {
  --guests;
}

int TGdiplusSession::Guests() {
  return guests.load();
}

}  // namespace qv::win
