#pragma once

#include <cstdint>
#include <vector>

#include "win/dock/pixel_scaler.h"
#include "win/graphics/gdip_bitmap.h"

namespace qv::win {

// One picture as a slot last showed it: scaled, toned and premultiplied.
// Most slots a pointer move redraws only shifted sideways, at the size they
// had; they are laid down again from here without scaling.
//
// The picture is told apart by its object, image and size. A prepared
// picture is replaced only by composing, and the renderer forgets what it
// kept for an item whenever it composes it.
class TScaledPicture {
 public:
  // The picture per sizing, scaled anew only when the picture or the sizing
  // differs from the last call. Empty when there is nothing to draw.
  PixelView Of(const TGdipBitmap& picture, const ScaleSizing& sizing, TPictureScaler& scaler);

 private:
  bool Holds(const TGdipBitmap& picture, const ScaleSizing& sizing) const;

  const TGdipBitmap* picture_ = nullptr;
  Gdiplus::GpBitmap* image_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  ScaleSizing sizing_;
  std::vector<uint32_t> pixels_;
};

}  // namespace qv::win
