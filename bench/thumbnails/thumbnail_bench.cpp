// Thumbnails per second for large photographs: 3000 x 2000 JPEGs made at
// run time (with and without the Exif thumbnail cameras embed), drawn by the
// icon worker as fast as it goes, and by the historic way (whole picture
// decoded and scaled by GDI+, one request per 100 ms poll) for comparison.
// Single thumbnails are also timed the earlier ways: the whole picture
// decoded by GDI+ and then reduced, next to the eighth-size decode the
// worker now uses for JPEGs without an Exif thumbnail.
// Run under wine64: thumbnail_bench.exe [count] [sample.png]
#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/graphics/jpeg_reduced.h"
#include "core/io/file_store.h"
#include "tests/support/exif_fixture.h"
#include "win/common/ui_queue.h"
#include "win/common/utf.h"
#include "win/dock/icon_worker.h"
#include "win/dock/icon_worker_frame.h"
#include "win/dock/icon_worker_source.h"
#include "win/graphics/bits_lock.h"
#include "win/graphics/gdip_bitmap.h"
#include "win/graphics/gdip_owners.h"
#include "win/graphics/gdiplus_session.h"
#include "win/graphics/encoders.h"
#include "win/shell/shell_places.h"

namespace {

using namespace qv;
using namespace qv::win;
using namespace Gdiplus;
using namespace Gdiplus::DllExports;

constexpr int kPhotoWidth = 3000;
constexpr int kPhotoHeight = 2000;
constexpr int kThumbnail = 70;

double Seconds() {
  LARGE_INTEGER frequency, now;
  ::QueryPerformanceFrequency(&frequency);
  ::QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

std::string Encode(GpImage* image, const char* mime, const std::string& path) {
  CLSID encoder{};
  GetEncoderClsid(mime, encoder);
  GdipSaveImageToFile(image, Widen(path).c_str(), &encoder, nullptr);
  return io::ReadWholeFile(path).bytes;
}

// A photograph-like picture: gradients with grain, different per seed, so
// that the decoder has real work and no two files are alike.
GpBitmap* MakePhoto(unsigned seed) {
  GpBitmap* photo = nullptr;
  GdipCreateBitmapFromScan0(kPhotoWidth, kPhotoHeight, 0, PixelFormat24bppRGB, nullptr, &photo);
  const TBitsLock pixels(photo, kPhotoWidth, kPhotoHeight, ImageLockModeWrite, PixelFormat24bppRGB);
  if (!pixels.Locked())
    return photo;
  unsigned noise = seed * 2654435761u + 1;
  for (int y = 0; y < kPhotoHeight; ++y) {
    BYTE* row = pixels.Row(y);
    for (int x = 0; x < kPhotoWidth; ++x) {
      noise = noise * 1103515245u + 12345u;
      const unsigned grain = noise >> 27;
      row[3 * x] = static_cast<BYTE>((x / 12 + seed * 40) + grain);
      row[3 * x + 1] = static_cast<BYTE>((y / 8 + seed * 16) + grain);
      row[3 * x + 2] = static_cast<BYTE>((((x + y) / 20) ^ (seed * 8)) + grain);
    }
  }
  return photo;
}

struct Photos {
  std::vector<std::string> plain;
  std::vector<std::string> withExif;
};

Photos MakePhotos(const std::string& folder, int count) {
  Photos photos;
  const std::string scratch = folder + "scratch.jpg";
  for (int i = 0; i < count; ++i) {
    GpBitmap* photo = MakePhoto(static_cast<unsigned>(i));
    const std::string jpeg = Encode(photo, "image/jpeg", scratch);
    GpImage* small = nullptr;
    GdipGetImageThumbnail(photo, 160, 107, &small, nullptr, nullptr);
    const std::string thumbnail = Encode(small, "image/jpeg", scratch);
    GdipDisposeImage(small);
    GdipDisposeImage(photo);
    photos.plain.push_back(folder + "photo" + std::to_string(i) + ".jpg");
    photos.withExif.push_back(folder + "camera" + std::to_string(i) + ".jpg");
    io::WriteWholeFile(photos.plain.back(), jpeg);
    io::WriteWholeFile(photos.withExif.back(), qv::test::WithExifThumbnail(jpeg, thumbnail));
  }
  return photos;
}

// The historic drawing: the whole picture decoded into an ARGB bitmap and
// scaled by GDI+ as it is drawn into the frame.
TGdipBitmap HistoricThumbnail(const std::string& path) {
  PhotoSource source;
  source.pixels.CreateFromFile(path);
  source.width = source.pixels.Width();
  source.height = source.pixels.Height();
  TGdipBitmap thumbnail;
  thumbnail.Create(kThumbnail, kThumbnail);
  DrawFramedPhoto(thumbnail, source);
  return thumbnail;
}

// The whole picture decoded by GDI+ and reduced in one pass: the way a
// JPEG without an Exif thumbnail was drawn before the eighth-size decode.
TGdipBitmap WholeDecodeThumbnail(const std::string& path) {
  GpStatus status = Ok;
  const std::wstring wide = Widen(path);
  const GdipBitmapOwner picture =
      MakeGdip<GdipBitmapOwner>(status, GdipCreateBitmapFromFile, wide.c_str());
  UINT width = 0;
  UINT height = 0;
  GdipGetImageWidth(picture.get(), &width);
  GdipGetImageHeight(picture.get(), &height);
  const PhotoPlacement place =
      PlacePhoto(kThumbnail, kThumbnail, static_cast<int>(width), static_cast<int>(height));
  PhotoSource source{Reduce(picture.get(), static_cast<int>(std::ceil(place.width)),
                            static_cast<int>(std::ceil(place.height))),
                     static_cast<int>(width), static_cast<int>(height)};
  TGdipBitmap thumbnail;
  thumbnail.Create(kThumbnail, kThumbnail);
  DrawFramedPhoto(thumbnail, source);
  return thumbnail;
}

template <typename Draw>
double MillisecondsEach(const std::vector<std::string>& files, size_t count, Draw draw) {
  const double start = Seconds();
  for (size_t i = 0; i < count && i < files.size(); ++i)
    draw(files[i]);
  return (Seconds() - start) * 1000 / static_cast<double>(std::min(count, files.size()));
}

// The eighth-size decode by itself, of files already read into memory.
double DecodeMilliseconds(const std::vector<std::string>& files, size_t count) {
  std::vector<std::string> bytes;
  for (size_t i = 0; i < count && i < files.size(); ++i)
    bytes.push_back(io::ReadWholeFile(files[i]).bytes);
  const double start = Seconds();
  for (const std::string& file : bytes)
    DecodeJpegEighth(file);
  return (Seconds() - start) * 1000 / static_cast<double>(bytes.size());
}

// All files through a running worker, completions pumped as the dock's
// message loop does: thumbnails per second.
double WorkerRate(const std::vector<std::string>& files) {
  HWND window = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                  nullptr, nullptr);
  TUiQueue ui;
  ui.Attach(window);
  TIconWorker worker;
  size_t done = 0;
  worker.Start(ui, [&](const TIconRequest&) { ++done; });
  std::vector<TGdipBitmap> targets(files.size());
  const double start = Seconds();
  for (size_t i = 0; i < files.size(); ++i) {
    targets[i].Create(kThumbnail, kThumbnail);
    worker.Add(targets[i], files[i], FileClass::Picture, nullptr, nullptr);
  }
  MSG message;
  while (done < files.size() && ::GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (message.message == TUiQueue::WakeMessage())
      ui.RunPending();
  }
  const double elapsed = Seconds() - start;
  worker.Shutdown();
  ui.Close();
  ::DestroyWindow(window);
  return static_cast<double>(files.size()) / elapsed;
}

// The historic loop: one request, then a 100 ms pause, whatever happened.
double HistoricPaceRate(const std::vector<std::string>& files, size_t count) {
  const double start = Seconds();
  for (size_t i = 0; i < count; ++i) {
    HistoricThumbnail(files[i]);
    ::Sleep(100);
  }
  return static_cast<double>(count) / (Seconds() - start);
}

void SavePng(TGdipBitmap& picture, const std::string& path) {
  CLSID png{};
  GetEncoderClsid("image/png", png);
  GdipSaveImageToFile(picture.Handle(), Widen(path).c_str(), &png, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
  const TGdiplusSession gdiplus;
  const std::string folder =
      TempFolder() + "qv-thumbnail-bench-" + std::to_string(::GetCurrentProcessId()) + "\\";
  io::CreateDirectories(folder);
  SYSTEM_INFO system{};
  ::GetSystemInfo(&system);
  std::printf("making %d JPEGs of %dx%d (%lu processors)...\n", count, kPhotoWidth, kPhotoHeight,
              system.dwNumberOfProcessors);
  const double made = Seconds();
  const Photos photos = MakePhotos(folder, count);
  std::printf("  %.1f s\n\n", Seconds() - made);

  const size_t sample = std::min<size_t>(20, photos.plain.size());
  const double historic = MillisecondsEach(photos.plain, sample, HistoricThumbnail);
  const double decoded = MillisecondsEach(photos.plain, sample, WholeDecodeThumbnail);
  const double eighthOnly = DecodeMilliseconds(photos.plain, sample);
  const double eighth = MillisecondsEach(photos.plain, sample, [](const std::string& f) {
    MakeThumbnail(f, FileClass::Picture, kThumbnail, kThumbnail);
  });
  const double exif = MillisecondsEach(photos.withExif, sample, [](const std::string& f) {
    MakeThumbnail(f, FileClass::Picture, kThumbnail, kThumbnail);
  });
  std::printf("one %dx%d thumbnail, mean of %zu:\n", kThumbnail, kThumbnail, sample);
  std::printf("  whole decode, GDI+ scales while drawing  %7.1f ms\n", historic);
  std::printf("  whole decode, reduced in one pass        %7.1f ms\n", decoded);
  std::printf("  eighth-size decode alone, file in memory %7.1f ms\n", eighthOnly);
  std::printf("  eighth-size decode, reduced in one pass  %7.1f ms\n", eighth);
  std::printf("  Exif thumbnail, reduced in one pass      %7.1f ms\n\n", exif);

  std::printf("thumbnails per second, %d photographs:\n", count);
  std::printf("  historic: 100 ms poll, historic drawing  %7.1f  (first %zu)\n",
              HistoricPaceRate(photos.plain, sample), sample);
  std::printf("  worker, photographs without Exif         %7.1f\n", WorkerRate(photos.plain));
  std::printf("  worker, camera photographs (Exif)        %7.1f\n", WorkerRate(photos.withExif));

  if (argc > 2) {
    TGdipBitmap thumbnail =
        MakeThumbnail(photos.plain.front(), FileClass::Picture, kThumbnail, kThumbnail);
    SavePng(thumbnail, argv[2]);
  }
  io::DeleteDirectoryTree(folder);
  return 0;
}
