#include "win/graphics/gdiplus_session.h"

#include "win/graphics/gdiplus_api.h"

namespace qv::win {

TGdiplusSession::TGdiplusSession() {
  Gdiplus::GdiplusStartupInput input;  // version 1, no debug callback
  if (Gdiplus::GdiplusStartup(&token_, &input, nullptr) != Gdiplus::Ok)
    token_ = 0;
}

TGdiplusSession::~TGdiplusSession() {
  if (token_ != 0)
    Gdiplus::GdiplusShutdown(token_);
}

}  // namespace qv::win
