/*
 * Fills a fresh bitmap from a skin's picture and passes its ownership to the caller.
 */
#include "win/launch/skin_picture.h"

#include "win/config/skin_loader.h"

namespace qv::win {

BitmapPtr SkinPictureCopy(const TSkinLoader& skins, SkinElement element) {
  BitmapPtr copy(new TGdipBitmap());
  copy->CreateFromBitmap(skins.GetImage(element));
  return copy;
}

}  // namespace qv::win
