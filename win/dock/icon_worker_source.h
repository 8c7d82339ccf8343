#pragma once

#include <stop_token>
#include <string>

#include "win/graphics/gdip_bitmap.h"

namespace qv::win {

// What a thumbnail is drawn from. `pixels` shows the whole picture, already
// reduced to about the size it will be drawn at; `width` and `height` are
// the picture's own size, which decides where it goes in the frame. Empty
// (`width` 0) when the file cannot be read.
struct PhotoSource {
  TGdipBitmap pixels;
  int width = 0;
  int height = 0;
};

// A picture file for a thumbnail whose picture box is boxWidth x boxHeight.
// A JPEG with an embedded Exif thumbnail at least as large as the drawn
// picture and of the same shape is taken from that thumbnail; a baseline
// JPEG whose eighth-size decode is at least as large as the drawn picture
// is taken from that; any other picture is decoded whole, unless its header
// shows that decoding it would pass the memory budget (then it is empty). A
// large picture is then reduced by averaging its pixels in one pass over
// the decoder's own format, instead of having GDI+ convert and scale the
// whole picture when it draws. Each stage gives up once `stop` is
// requested, and so do the decoder's reads.
PhotoSource LoadPhotoSource(const std::string& path, int boxWidth, int boxHeight,
                            std::stop_token stop = {});

// The middle frame of a video, reduced the same way.
PhotoSource LoadVideoSource(const std::string& path, int boxWidth, int boxHeight,
                            std::stop_token stop = {});

// The picture reduced by area averaging (alpha-weighted, so transparent
// pixels lend no colour) to targetWidth x targetHeight; a copy when the
// target is not smaller in both directions. Empty on failure or a stop.
TGdipBitmap Reduce(Gdiplus::GpBitmap* picture, int targetWidth, int targetHeight,
                   std::stop_token stop = {});

}  // namespace qv::win
