#pragma once

#include <memory>

// Model records own their pictures, but what a picture is belongs to the
// graphics layer: the records only see this handle, so they compile without
// knowing how pixels are stored or drawn.
namespace qv {

class TGdipBitmap;

struct BitmapDeleter {
  void operator()(TGdipBitmap* bitmap) const noexcept;
};

using BitmapPtr = std::unique_ptr<TGdipBitmap, BitmapDeleter>;

// A transparent bitmap of the given size; null when a side is not positive.
BitmapPtr NewBlankBitmap(int width, int height);

}  // namespace qv
