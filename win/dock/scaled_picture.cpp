#include "win/dock/scaled_picture.h"

#include "win/dock/picture_ops.h"

namespace qv::win {

bool TScaledPicture::Holds(const TGdipBitmap& picture, const ScaleSpec& spec) const {
  return picture_ == &picture && image_ == picture.Handle && width_ == picture.Width &&
         height_ == picture.Height && spec_ == spec;
}

PixelView TScaledPicture::Of(const TGdipBitmap& picture, const ScaleSpec& spec,
                             TPictureScaler& scaler) {
  if (!Holds(picture, spec)) {
    const PremultipliedPixels source(picture);
    scaler.Scale(source.View(), spec, pixels_);
    // A picture that could not be read (locked) is tried again next time.
    picture_ = source.View().Top != nullptr ? &picture : nullptr;
    image_ = picture.Handle;
    width_ = picture.Width;
    height_ = picture.Height;
    spec_ = spec;
  }
  if (pixels_.empty())
    return {};
  return PixelView{pixels_.data(), spec.PartWidth(), spec.PartHeight(), spec.PartWidth()};
}

}  // namespace qv::win
