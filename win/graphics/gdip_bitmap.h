#pragma once

#include <cstdint>
#include <string_view>

#include "win/graphics/bits_lock.h"
#include "win/graphics/gdiplus_api.h"

namespace qv {

// One 32-bit ARGB picture (straight alpha, as GDI+ keeps it): an icon, a
// skin element, a thumbnail. The object owns its image and disposes it when
// it is replaced or destroyed; other code may draw Handle() or open a drawing
// context on it, but cannot free or replace it. Width and Height are read
// back from the image after every change; without an image both are 0.
// Nothing here reports an error: an image that cannot be made or decoded
// leaves the object 0 x 0 with no Handle().
class TGdipBitmap {
 public:
  class TPixels;

  TGdipBitmap() = default;
  TGdipBitmap(TGdipBitmap&& other) noexcept { TakeFrom(other); }
  TGdipBitmap& operator=(TGdipBitmap&& other) noexcept;
  TGdipBitmap(const TGdipBitmap&) = delete;
  TGdipBitmap& operator=(const TGdipBitmap&) = delete;
  ~TGdipBitmap() { Adopt(nullptr); }

  // A fully transparent image; SetSize does the same (the old pixels go).
  void Create(int width, int height);
  void SetSize(int width, int height) { Create(width, height); }
  // Decodes the file's first frame into memory: the file is not held open.
  void CreateFromFile(std::string_view utf8Path);
  // A copy of `argb`: `width` values per row, rows top down.
  void CreateFromArgb(const uint32_t* argb, int width, int height);
  // Copies of another image; the caller keeps its own.
  void CreateFromImage(Gdiplus::GpImage* image);
  void CreateFromBitmap(const TGdipBitmap& other) { CreateFromImage(other.handle_); }
  void AssignImage(Gdiplus::GpImage* image) { CreateFromImage(image); }
  void Assign(const TGdipBitmap& other) { CreateFromImage(other.handle_); }

  Gdiplus::GpBitmap* Handle() const { return handle_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  RECT BoundsRect() const { return RECT{0, 0, width_, height_}; }
  int64_t DataSize() const { return int64_t{width_} * height_ * 4; }

 private:
  // Replaces the image and reads the size.
  void Adopt(Gdiplus::GpBitmap* image) noexcept;
  void TakeFrom(TGdipBitmap& other) noexcept;

  int width_ = 0;
  int height_ = 0;
  Gdiplus::GpBitmap* handle_ = nullptr;
};

// A picture's pixels as ARGB, readable and writable while this object lives;
// what was written is in the picture once it ends. Keep it to the scope that
// works on the pixels: GDI+ draws no locked picture, and the picture must not
// be replaced meanwhile. Without an image (or when GDI+ refuses, e.g. the
// picture is locked already) Locked() is false and there are no pixels.
class TGdipBitmap::TPixels {
 public:
  explicit TPixels(TGdipBitmap& picture)
      : lock_(picture.Handle(), picture.Width(), picture.Height(),
              Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeWrite) {}
  TPixels(const TPixels&) = delete;
  TPixels& operator=(const TPixels&) = delete;

  bool Locked() const { return lock_.Locked(); }
  // The top row; nullptr when not locked.
  uint32_t* Bits() const { return Locked() ? Row(0) : nullptr; }
  uint32_t* Row(int y) const { return reinterpret_cast<uint32_t*>(lock_.Row(y)); }
  // How far apart rows are, in pixels.
  int Stride() const { return lock_.Data().Stride / 4; }
  int Width() const { return static_cast<int>(lock_.Data().Width); }
  int Height() const { return static_cast<int>(lock_.Data().Height); }

 private:
  win::TBitsLock lock_;
};

}  // namespace qv
