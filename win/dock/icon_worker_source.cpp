#include "win/dock/icon_worker_source.h"

#include <shlwapi.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/graphics/jpeg_exif.h"
#include "core/graphics/jpeg_reduced.h"
#include "core/graphics/picture_budget.h"
#include "win/dock/icon_worker_file.h"
#include "win/dock/icon_worker_frame.h"
#include "win/dock/icon_worker_stream.h"
#include "win/graphics/bits_lock.h"
#include "win/graphics/gdip_geometry.h"
#include "win/graphics/gdip_owners.h"
#include "win/media/video_frame.h"
#include "win/shell/com_ptr.h"

namespace qv::win {
namespace {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

// A read buffer larger than this is given back after use.
constexpr size_t kKeptBuffer = 32 * 1024 * 1024;

// Sums of alpha and alpha-weighted colour for one row of target pixels.
struct RowSums {
  explicit RowSums(int width) : sums(static_cast<size_t>(width) * 4) {}
  std::vector<uint64_t> sums;
};

// How the locked pixels lie: opaque with 3 or 4 bytes each (the fourth
// unused), or with alpha.
enum class Layout { Opaque24, Opaque32, Alpha32 };

void AddRow(const BYTE* row, int width, Layout layout, const std::vector<int>& column,
            RowSums& acc) {
  uint64_t* s = acc.sums.data();
  if (layout != Layout::Alpha32) {
    const int step = layout == Layout::Opaque24 ? 3 : 4;
    for (int x = 0; x < width; ++x, row += step) {
      uint64_t* p = s + 4 * column[x];
      p[0] += 255;
      p[1] += 255u * row[2];
      p[2] += 255u * row[1];
      p[3] += 255u * row[0];
    }
    return;
  }
  for (int x = 0; x < width; ++x, row += 4) {
    const uint32_t a = row[3];
    uint64_t* p = s + 4 * column[x];
    p[0] += a;
    p[1] += a * row[2];
    p[2] += a * row[1];
    p[3] += a * row[0];
  }
}

uint32_t Average(const uint64_t* p, uint64_t count) {
  if (p[0] == 0 || count == 0)
    return 0;
  const auto channel = [&](int i) { return static_cast<uint32_t>((p[i] + p[0] / 2) / p[0]); };
  const auto alpha = static_cast<uint32_t>((p[0] + count / 2) / count);
  return alpha << 24 | channel(1) << 16 | channel(2) << 8 | channel(3);
}

// Each target pixel the average of the source pixels it covers; false when
// stopped half way.
bool AverageInto(const BitmapData& source, Layout layout, const TBitsLock& target, int targetWidth,
                 int targetHeight, const std::stop_token& stop) {
  const int sw = static_cast<int>(source.Width);
  const int sh = static_cast<int>(source.Height);
  std::vector<int> column(static_cast<size_t>(sw));
  std::vector<uint64_t> columnCount(static_cast<size_t>(targetWidth), 0);
  for (int x = 0; x < sw; ++x) {
    column[x] = static_cast<int>(int64_t{x} * targetWidth / sw);
    ++columnCount[column[x]];
  }
  RowSums acc(targetWidth);
  for (int ty = 0; ty < targetHeight; ++ty) {
    if (stop.stop_requested())
      return false;
    const int y0 = static_cast<int>(int64_t{ty} * sh / targetHeight);
    const int y1 = static_cast<int>(int64_t{ty + 1} * sh / targetHeight);
    std::fill(acc.sums.begin(), acc.sums.end(), 0);
    for (int y = y0; y < y1; ++y)
      AddRow(static_cast<const BYTE*>(source.Scan0) + static_cast<ptrdiff_t>(source.Stride) * y, sw,
             layout, column, acc);
    auto* out = reinterpret_cast<uint32_t*>(target.Row(ty));
    for (int tx = 0; tx < targetWidth; ++tx)
      out[tx] = Average(&acc.sums[4 * static_cast<size_t>(tx)], columnCount[tx] * (y1 - y0));
  }
  return true;
}

TGdipBitmap Average(const BitmapData& source, Layout layout, int targetWidth, int targetHeight,
                    const std::stop_token& stop) {
  TGdipBitmap target;
  target.Create(targetWidth, targetHeight);
  {
    const TBitsLock pixels(target.Handle(), targetWidth, targetHeight, ImageLockModeWrite);
    if (!pixels.Locked() || !AverageInto(source, layout, pixels, targetWidth, targetHeight, stop))
      return {};
  }
  return target;
}

GdipBitmapOwner DecodeStream(IStream* stream) {
  if (stream == nullptr)
    return {};
  GpStatus status = Ok;
  return MakeGdip<GdipBitmapOwner>(status, GdipCreateBitmapFromStream, stream);
}

// Pictures held in memory are small: an Exif thumbnail.
GdipBitmapOwner DecodeBytes(std::string_view bytes) {
  if (!MayDecodeWhole(ReadPictureSize(bytes)))
    return {};
  ComPtr<IStream> stream(::SHCreateMemStream(reinterpret_cast<const BYTE*>(bytes.data()),
                                             static_cast<UINT>(bytes.size())));
  return DecodeStream(stream.get());
}

// The drawn size of a picture of this size, rounded up.
SIZE DrawnSize(int boxWidth, int boxHeight, SIZE picture) {
  const PhotoPlacement place = PlacePhoto(boxWidth + 2, boxHeight + 8, picture.cx, picture.cy);
  return SIZE{std::max(1L, static_cast<LONG>(std::ceil(place.width))),
              std::max(1L, static_cast<LONG>(std::ceil(place.height)))};
}

bool SameShape(SIZE a, SIZE b) {
  const double ratioA = static_cast<double>(a.cx) / a.cy;
  const double ratioB = static_cast<double>(b.cx) / b.cy;
  return std::abs(ratioA - ratioB) <= 0.02 * ratioB;
}

// The Exif thumbnail when it is good enough to stand for the picture.
PhotoSource FromExifThumbnail(const std::string& head, int boxWidth, int boxHeight,
                              const std::stop_token& stop) {
  const auto exif = FindExifThumbnail(head);
  if (!exif)
    return {};
  const GdipBitmapOwner thumbnail =
      DecodeBytes(std::string_view(head).substr(exif->offset, exif->length));
  if (!thumbnail)
    return {};
  const SIZE picture{exif->pictureWidth, exif->pictureHeight};
  const SIZE small = ImageSize(thumbnail.get());
  const SIZE drawn = DrawnSize(boxWidth, boxHeight, picture);
  if (small.cx < drawn.cx || small.cy < drawn.cy || !SameShape(small, picture))
    return {};
  return PhotoSource{Reduce(thumbnail.get(), drawn.cx, drawn.cy, stop), picture.cx, picture.cy};
}

// A GDI+ bitmap over the eighth's own pixels, which must outlive it.
GdipBitmapOwner WrapPixels(ReducedJpeg& eighth) {
  GpStatus status = Ok;
  return MakeGdip<GdipBitmapOwner>(status, GdipCreateBitmapFromScan0, eighth.width, eighth.height,
                                   eighth.width * 4, PixelFormat32bppARGB,
                                   reinterpret_cast<BYTE*>(eighth.pixels.data()));
}

// A baseline JPEG decoded at an eighth of its size, from its blocks'
// averages: a small fraction of the time of a whole decode, and for a
// photograph still larger than the drawn picture. Empty when the file is of
// another kind or its eighth is too small to be drawn from.
PhotoSource FromJpegEighth(TPictureFile& file, int boxWidth, int boxHeight,
                           const std::stop_token& stop) {
  // One per worker thread, kept from one photograph to the next.
  thread_local std::string bytes;
  ReducedJpeg eighth;
  if (file.ReadWhole(bytes))
    eighth = DecodeJpegEighth(bytes);
  if (bytes.capacity() > kKeptBuffer)
    std::string().swap(bytes);
  if (eighth.fault != JpegFault::None || eighth.width == 0 || stop.stop_requested())
    return {};
  const SIZE picture{eighth.pictureWidth, eighth.pictureHeight};
  const SIZE drawn = DrawnSize(boxWidth, boxHeight, picture);
  if (eighth.width < drawn.cx || eighth.height < drawn.cy)
    return {};
  const GdipBitmapOwner wrapped = WrapPixels(eighth);
  if (!wrapped)
    return {};
  PhotoSource source{Reduce(wrapped.get(), drawn.cx, drawn.cy, stop), picture.cx, picture.cy};
  if (source.pixels.Handle() == nullptr)
    return {};
  return source;
}

PhotoSource FromPicture(GpBitmap* picture, int boxWidth, int boxHeight,
                        const std::stop_token& stop) {
  const SIZE size = ImageSize(picture);
  if (size.cx <= 0 || size.cy <= 0)
    return {};
  const SIZE drawn = DrawnSize(boxWidth, boxHeight, size);
  PhotoSource source{Reduce(picture, drawn.cx, drawn.cy, stop), size.cx, size.cy};
  if (source.pixels.Handle() == nullptr)
    return {};
  return source;
}

}  // namespace

TGdipBitmap Reduce(GpBitmap* picture, int targetWidth, int targetHeight, std::stop_token stop) {
  const SIZE size = ImageSize(picture);
  if (picture == nullptr || size.cx <= 0 || size.cy <= 0 || targetWidth <= 0 || targetHeight <= 0)
    return {};
  if (targetWidth >= size.cx && targetHeight >= size.cy) {
    TGdipBitmap copy;
    copy.CreateFromImage(picture);
    return copy;
  }
  targetWidth = std::min<int>(targetWidth, size.cx);
  targetHeight = std::min<int>(targetHeight, size.cy);
  // JPEGs decode to 24-bit RGB and BMPs often to 32-bit RGB: read them as
  // they are rather than have GDI+ convert the whole picture to ARGB first,
  // which for a large picture is a second copy of it.
  PixelFormat format = 0;
  GdipGetImagePixelFormat(picture, &format);
  Layout layout = Layout::Alpha32;
  PixelFormat locked = PixelFormat32bppARGB;
  if (format == PixelFormat24bppRGB || format == PixelFormat32bppRGB) {
    layout = format == PixelFormat24bppRGB ? Layout::Opaque24 : Layout::Opaque32;
    locked = format;
  }
  const win::TBitsLock pixels(picture, size.cx, size.cy, ImageLockModeRead, locked);
  if (!pixels.Locked())
    return {};
  return Average(pixels.Data(), layout, targetWidth, targetHeight, stop);
}

// The cheapest way that gives enough pixels, in this order: the Exif
// thumbnail, the eighth of a JPEG, the whole picture. A picture whose
// decoding would take more memory than the budget is not decoded at all.
PhotoSource LoadPhotoSource(const std::string& path, int boxWidth, int boxHeight,
                            std::stop_token stop) {
  TPictureFile file(stop);
  if (!file.Open(path))
    return {};
  PhotoSource source = FromExifThumbnail(file.Head(), boxWidth, boxHeight, stop);
  if (source.width > 0 || stop.stop_requested())
    return source;
  const PictureSize size = ReadPictureSize(file);
  if (MayDecodeEighth(size, file.Size()))
    source = FromJpegEighth(file, boxWidth, boxHeight, stop);
  if (source.width > 0 || stop.stop_requested() || !MayDecodeWhole(size))
    return source;
  const ComPtr<IStream> stream = OpenStoppableStream(path, stop);
  const GdipBitmapOwner picture = DecodeStream(stream.get());
  if (!picture || stop.stop_requested())
    return {};
  return FromPicture(picture.get(), boxWidth, boxHeight, stop);
}

PhotoSource LoadVideoSource(const std::string& path, int boxWidth, int boxHeight,
                            std::stop_token stop) {
  TGdipBitmap frame;
  if (!GrabVideoFrame(frame, path, stop) || stop.stop_requested())
    return {};
  return FromPicture(frame.Handle(), boxWidth, boxHeight, stop);
}

}  // namespace qv::win
