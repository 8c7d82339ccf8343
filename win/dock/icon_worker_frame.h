#pragma once

#include <stop_token>
#include <string>

#include "core/dock/file_class.h"
#include "win/graphics/gdip_bitmap.h"

namespace qv::win {

struct PhotoSource;

// Where a picture of pictureWidth x pictureHeight goes in a thumbnail of
// width x height: scaled by FitScale into the box (width - 2) x (height - 8),
// centred across, and its drawn height 6 pixels short of the scaled one so
// that it sits inside the frame's rounded rim.
struct PhotoPlacement {
  double scale = 0;
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

PhotoPlacement PlacePhoto(int width, int height, int pictureWidth, int pictureHeight);

// Draws a thumbnail into `target`, which is cleared first: a small framed
// photograph with a grey gradient, the picture of `source` (none when the
// source is empty) and a gloss over the top left.
void DrawFramedPhoto(TGdipBitmap& target, const PhotoSource& source);

// The whole of one request: a width x height thumbnail of a picture or of a
// video's middle frame. A file that cannot be decoded, or a picture too
// large to decode, leaves the empty frame. Once `stop` is requested the
// decoding gives up at its next stage and nothing is drawn. Runs on the
// worker thread.
TGdipBitmap MakeThumbnail(const std::string& fileName, FileClass kind, int width, int height,
                          std::stop_token stop = {});

}  // namespace qv::win
