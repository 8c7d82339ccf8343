/*
 * Builds one block of pixels that both GDI and GDI+ draw into. Create runs MakeSection, which
 * allocates the memory and selects it into a DC, then MakeView, which lays the GDI+ objects over
 * it and so needs its bits and size. If either fails, the partial surface is dropped and its
 * destructor frees what was made. A move empties its source, so each handle is released once.
 */
#include "win/graphics/dib_surface.h"

#include <utility>

#include "win/graphics/bitmap_factory.h"

namespace qv::win {

namespace {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

BITMAPINFO BottomUpHeader(int width, int height) {
  BITMAPINFO info{};
  BITMAPINFOHEADER& h = info.bmiHeader;
  h.biSize = sizeof(BITMAPINFOHEADER);
  h.biWidth = width;
  h.biHeight = height;  // positive: bottom-up
  h.biPlanes = 1;
  h.biBitCount = 32;
  h.biCompression = BI_RGB;
  h.biSizeImage = static_cast<DWORD>(int64_t{width} * height * 4);
  return info;
}

}  // namespace

DibSurface DibSurface::Create(int width, int height, GpStatus& status) {
  DibSurface s;
  // The order matters: a refused size or a failed MakeSection returns before `status` is written,
  // leaving the caller's value as it was.
  if (!FitsInMemory(width, height) || !s.MakeSection(width, height) || !s.MakeView(status))
    return DibSurface();
  return s;
}

bool DibSurface::MakeSection(int width, int height) {
  dc_.reset(::CreateCompatibleDC(nullptr));
  if (!dc_)
    return false;
  const BITMAPINFO info = BottomUpHeader(width, height);
  void* bits = nullptr;
  dib_.reset(::CreateDIBSection(dc_.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!dib_ || bits == nullptr)
    return false;
  oldBitmap_ = ::SelectObject(dc_.get(), dib_.get());
  bits_ = static_cast<uint32_t*>(bits);
  width_ = width;
  height_ = height;
  return true;
}

bool DibSurface::MakeView(GpStatus& status) {
  // For 10 x 4 pixels the top row starts 10 * 3 = 30 pixels into the block, and the stride of -40
  // bytes leads down to the bottom row at bits_.
  BYTE* topRow = reinterpret_cast<BYTE*>(bits_ + int64_t{width_} * (height_ - 1));
  view_ = MakeGdip<GdipBitmapOwner>(status, GdipCreateBitmapFromScan0, width_, height_, -4 * width_,
                                    PixelFormat32bppPARGB, topRow);
  if (!view_)
    return false;
  graphics_ = MakeGdip<GdipGraphicsOwner>(status, GdipGetImageGraphicsContext, view_.get());
  if (!graphics_)
    return false;
  // Smoothing is not required: a failure shows in `status`, but the surface is kept.
  status = GdipSetSmoothingMode(graphics_.get(), SmoothingModeAntiAlias);
  return true;
}

DibSurface::DibSurface(DibSurface&& other) noexcept
    : dib_(std::move(other.dib_)),
      dc_(std::move(other.dc_)),
      oldBitmap_(std::exchange(other.oldBitmap_, nullptr)),
      view_(std::move(other.view_)),
      graphics_(std::move(other.graphics_)),
      bits_(std::exchange(other.bits_, nullptr)),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)) {}

DibSurface& DibSurface::operator=(DibSurface&& other) noexcept {
  if (this != &other) {
    // Without this, the first assignment below would delete the old DIB while the DC and the GDI+
    // objects still refer to it.
    Release();
    dib_ = std::move(other.dib_);
    dc_ = std::move(other.dc_);
    oldBitmap_ = std::exchange(other.oldBitmap_, nullptr);
    view_ = std::move(other.view_);
    graphics_ = std::move(other.graphics_);
    bits_ = std::exchange(other.bits_, nullptr);
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
  }
  return *this;
}

void DibSurface::Release() noexcept {
  graphics_.reset();
  view_.reset();
  if (dc_ && oldBitmap_ != nullptr)
    ::SelectObject(dc_.get(), oldBitmap_);
  oldBitmap_ = nullptr;
  dc_.reset();
  dib_.reset();
  bits_ = nullptr;
  width_ = 0;
  height_ = 0;
}

}  // namespace qv::win
