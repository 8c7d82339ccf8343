/*
 * Builds a thumbnail by loading a picture or video source and painting it into a new bitmap in
 * layers: frame, photo, then gloss. The order matters, because each layer covers part of the one
 * before. Loading and placement use the same box, width - 2 by height - 8. A layer whose GDI+
 * object cannot be made is left out, and the others are still drawn.
 */
#include "win/dock/icon_worker_frame.h"

#include <cstring>

#include "core/graphics/argb.h"
#include "win/dock/icon_worker_source.h"
#include "win/graphics/bits_lock.h"
#include "win/graphics/gdip_owners.h"
#include "win/graphics/fit.h"

namespace qv::win {
namespace {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

// GdipDeleteBrush takes the base brush type; this adapter gives the owner below a deleter for the
// gradient's own type.
void DeleteLineBrush(GpLineGradient* brush) {
  GdipDeleteBrush(brush);
}
using GdipLineBrushOwner = GdipOwner<GpLineGradient, DeleteLineBrush>;

// Width and height of the box around each corner's ellipse, so the corner radius is 3.5 pixels.
constexpr float kArc = 7;

void Clear(const TGdipBitmap& target) {
  const TBitsLock pixels(target.Handle(), target.Width(), target.Height(), ImageLockModeWrite);
  if (!pixels.Locked())
    return;
  for (int y = 0; y < target.Height(); ++y)
    std::memset(pixels.Row(y), 0, static_cast<size_t>(target.Width()) * 4);
}

// GDI+ joins successive arcs with straight lines, so four corner arcs make the whole outline. At
// 64 x 64 it spans x 0 to 63 and y 6 to 57. The gradient band runs on to y 64, so the fill has
// only reached a grey of about 58 at the bottom edge.
void DrawFrame(GpGraphics* graphics, float w, float h) {
  GpStatus status = Ok;
  const auto path = MakeGdip<GdipPathOwner>(status, GdipCreatePath, FillModeAlternate);
  if (!path)
    return;
  GdipAddPathArc(path.get(), 0, 6, kArc, kArc, 180, 90);
  GdipAddPathArc(path.get(), w - 8, 6, kArc, kArc, 270, 90);
  GdipAddPathArc(path.get(), w - 8, h - 14, kArc, kArc, 0, 90);
  GdipAddPathArc(path.get(), 0, h - 14, kArc, kArc, 90, 90);
  GdipClosePathFigure(path.get());
  const RectF band(0, 6, w, h - 6);
  const auto brush = MakeGdip<GdipLineBrushOwner>(
      status, GdipCreateLineBrushFromRect, &band, ARGB{RgbToArgb(128, 128, 128)},
      ARGB{RgbToArgb(48, 48, 48)}, LinearGradientModeVertical, WrapModeTile);
  if (brush)
    GdipFillPath(graphics, brush.get(), path.get());
  const auto pen = MakeGdip<GdipPenOwner>(status, GdipCreatePen1, ARGB{RgbToArgb(48, 48, 48)},
                                          REAL{1}, UnitPixel);
  if (pen)
    GdipDrawPath(graphics, pen.get(), path.get());
}

// The placement follows the source's stated size, while the source rectangle covers the pixel
// bitmap at its own size. The two may therefore differ, and the whole bitmap is still stretched
// into place.
void DrawPhoto(GpGraphics* graphics, int w, int h, const PhotoSource& source) {
  if (source.width <= 0 || source.height <= 0 || source.pixels.Handle() == nullptr)
    return;
  const PhotoPlacement place = PlacePhoto(w, h, source.width, source.height);
  GdipDrawImageRectRect(graphics, source.pixels.Handle(), place.x, place.y, place.width,
                        place.height, 0, 0, static_cast<REAL>(source.pixels.Width()),
                        static_cast<REAL>(source.pixels.Height()), UnitPixel, nullptr, nullptr,
                        nullptr);
}

void DrawGloss(GpGraphics* graphics, float w, float h) {
  GpStatus status = Ok;
  const auto path = MakeGdip<GdipPathOwner>(status, GdipCreatePath, FillModeAlternate);
  if (!path)
    return;
  GdipAddPathArc(path.get(), 0, 6, kArc, kArc, 180, 90);
  // These two points form the slanted edge, from (56, 6) to (0, 50) at 64 x 64. Closing the figure
  // runs up the left side, leaving roughly a triangle.
  const PointF curve[] = {PointF(w - 8, 6), PointF(0, h - 14)};
  GdipAddPathCurve(path.get(), curve, 2);
  GdipClosePathFigure(path.get());
  const auto brush =
      MakeGdip<GdipBrushOwner>(status, GdipCreateSolidFill, ARGB{ComposeArgb(60, 255, 255, 255)});
  if (brush)
    GdipFillPath(graphics, brush.get(), path.get());
}

}  // namespace

PhotoPlacement PlacePhoto(int width, int height, int pictureWidth, int pictureHeight) {
  PhotoPlacement place;
  place.scale = FitScale(width - 2, height - 8, pictureWidth, pictureHeight);
  const double w = pictureWidth * place.scale;
  const double h = pictureHeight * place.scale;
  place.x = static_cast<float>(((width - 2) - w) / 2 + 1);
  // The offset of 4 and the 6 pixels taken off the height together keep the photo centred on
  // height / 2. At height 100, a scaled height of 92 gives y = 7 and a drawn height of 86, ending
  // at 93, the frame's bottom edge.
  place.y = static_cast<float>(((height - 2) - h) / 2 + 4);
  place.width = static_cast<float>(w);
  place.height = static_cast<float>(h - 6);
  return place;
}

void DrawFramedPhoto(TGdipBitmap& target, const PhotoSource& source) {
  Clear(target);
  GpStatus status = Ok;
  const auto graphics =
      MakeGdip<GdipGraphicsOwner>(status, GdipGetImageGraphicsContext, target.Handle());
  if (!graphics)
    return;
  GdipSetSmoothingMode(graphics.get(), SmoothingModeAntiAlias);
  const auto w = static_cast<float>(target.Width());
  const auto h = static_cast<float>(target.Height());
  DrawFrame(graphics.get(), w, h);
  DrawPhoto(graphics.get(), target.Width(), target.Height(), source);
  DrawGloss(graphics.get(), w, h);
}

TGdipBitmap MakeThumbnail(const std::string& fileName, FileClass kind, int width, int height,
                          std::stop_token stop) {
  TGdipBitmap thumbnail;
  thumbnail.Create(width, height);
  if (thumbnail.Handle() == nullptr)
    return thumbnail;
  const PhotoSource source = kind == FileClass::Video
                                 ? LoadVideoSource(fileName, width - 2, height - 8, stop)
                                 : LoadPhotoSource(fileName, width - 2, height - 8, stop);
  // Shutdown marks the worker as terminating before it requests the stop, so the worker loop
  // discards this empty result.
  if (stop.stop_requested())
    return {};
  DrawFramedPhoto(thumbnail, source);
  return thumbnail;
}

}  // namespace qv::win
