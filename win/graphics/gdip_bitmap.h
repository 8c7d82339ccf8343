#pragma once

#include <cstdint>
#include <string_view>

#include "win/graphics/gdiplus_api.h"

namespace qv {

// One 32-bit ARGB picture (straight alpha, as GDI+ keeps it): an icon, a
// skin element, a thumbnail. The object owns Handle and disposes it when it
// is replaced or destroyed; other code may draw Handle or open a drawing
// context on it, but never frees or replaces it. Width and Height are read
// back from the image after every change; without an image both are 0.
// Nothing here reports an error: an image that cannot be made or decoded
// leaves the object 0 x 0 with no Handle.
class TGdipBitmap {
 public:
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
  void CreateFromBitmap(const TGdipBitmap& other) { CreateFromImage(other.Handle); }
  void AssignImage(Gdiplus::GpImage* image) { CreateFromImage(image); }
  void Assign(const TGdipBitmap& other) { CreateFromImage(other.Handle); }

  RECT BoundsRect() const { return RECT{0, 0, Width, Height}; }
  int64_t DataSize() const { return int64_t{Width} * Height * 4; }

  // Lock makes the pixels readable and writable as ARGB at Bits, rows
  // LockData.Stride bytes apart; nothing when already locked or without an
  // image. Unlock hands them back to GDI+; drawing needs them unlocked.
  void Lock();
  void Unlock();

  int Width = 0;
  int Height = 0;
  Gdiplus::GpBitmap* Handle = nullptr;
  Gdiplus::BitmapData LockData{};
  uint32_t* Bits = nullptr;
  bool Locked = false;

 private:
  // Replaces the image (unlocking the old one first) and reads the size.
  void Adopt(Gdiplus::GpBitmap* image) noexcept;
  void TakeFrom(TGdipBitmap& other) noexcept;
};

}  // namespace qv
