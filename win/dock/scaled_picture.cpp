/*
 * Keeps the last scaled copy of a picture and hands out a view of it, running the scaler again
 * only when the picture or the sizing no longer matches.
 */
#include "win/dock/scaled_picture.h"

#include "win/dock/picture_ops.h"

namespace qv::win {

bool TScaledPicture::Holds(const TGdipBitmap& picture, const ScaleSizing& sizing) const {
  return picture_ == &picture && image_ == picture.Handle() && width_ == picture.Width() &&
         height_ == picture.Height() && sizing_ == sizing;
}

PixelView TScaledPicture::Of(const TGdipBitmap& picture, const ScaleSizing& sizing,
                             TPictureScaler& scaler) {
  if (!Holds(picture, sizing)) {
    const PremultipliedPixels source(picture);
    scaler.Scale(source.View(), sizing, pixels_);
    // A picture that could not be read (locked) is tried again next time.
    picture_ = source.View().Top != nullptr ? &picture : nullptr;
    image_ = picture.Handle();
    width_ = picture.Width();
    height_ = picture.Height();
    sizing_ = sizing;
  }
  if (pixels_.empty())
    return {};
  // The rows are packed, so the stride equals the part's width. The view points into pixels_, and
  // a later call that scales again may invalidate it.
  return PixelView{pixels_.data(), sizing.PartWidth(), sizing.PartHeight(), sizing.PartWidth()};
}

}  // namespace qv::win
