#include "win/dock/icon_worker.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <string>
#include <vector>

#include "core/dock/dock_item.h"
#include "core/io/file_store.h"
#include "pixel_probe.h"
#include "test_folder.h"
#include "win/common/ui_queue.h"
#include "win/dock/icon_worker_exif.h"
#include "win/dock/icon_worker_frame.h"
#include "win/dock/icon_worker_source.h"
#include "win/graphics/gdiplus_session.h"
#include "win/shell/encoders.h"

namespace qv::win {
namespace {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;
using test::DominantChannel;
using test::PixelOf;

constexpr int kRed = 2;
constexpr int kBlue = 0;

TEST(PhotoPlacement, FitsThePictureIntoTheFramesBox) {
  const struct {
    int w, h, pw, ph;
    double scale;
    float x, y, width, height;
  } cases[] = {
      // 68 x 62 box: the width decides; 51 scaled rows, 45 drawn.
      {70, 70, 640, 480, 0.10625, 1.0f, 12.5f, 68.0f, 45.0f},
      // A portrait picture: the height decides.
      {70, 70, 480, 640, 0.096875, 11.75f, 7.0f, 46.5f, 56.0f},
  };
  for (const auto& c : cases) {
    const PhotoPlacement p = PlacePhoto(c.w, c.h, c.pw, c.ph);
    EXPECT_DOUBLE_EQ(p.scale, c.scale) << c.pw << "x" << c.ph;
    EXPECT_FLOAT_EQ(p.x, c.x) << c.pw << "x" << c.ph;
    EXPECT_FLOAT_EQ(p.y, c.y) << c.pw << "x" << c.ph;
    EXPECT_FLOAT_EQ(p.width, c.width) << c.pw << "x" << c.ph;
    EXPECT_FLOAT_EQ(p.height, c.height) << c.pw << "x" << c.ph;
  }
}

// A solid-colour JPEG of the given size, as file bytes.
std::string SolidJpeg(int width, int height, Argb colour) {
  GpBitmap* bitmap = nullptr;
  GdipCreateBitmapFromScan0(width, height, 0, PixelFormat24bppRGB, nullptr, &bitmap);
  GpGraphics* graphics = nullptr;
  GdipGetImageGraphicsContext(bitmap, &graphics);
  GdipGraphicsClear(graphics, colour);
  GdipDeleteGraphics(graphics);
  const test::TempFolder folder(L"jpeg");
  const std::string path = folder.Utf8() + "x.jpg";
  CLSID jpeg{};
  GetEncoderClsid("image/jpeg", jpeg);
  GdipSaveImageToFile(bitmap, Widen(path).c_str(), &jpeg, nullptr);
  GdipDisposeImage(bitmap);
  return io::ReadWholeFile(path).bytes;
}

class Thumbnails : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = folder_.Utf8() + name;
    EXPECT_TRUE(io::WriteWholeFile(path, bytes));
    return path;
  }

  TGdiplusSession session_;
  test::TempFolder folder_{L"thumbs"};
};

TEST_F(Thumbnails, FindsTheExifThumbnailAndRefusesBrokenHeads) {
  const std::string small = SolidJpeg(16, 12, 0xFFFF0000);
  const std::string big = WithExifThumbnail(SolidJpeg(64, 48, 0xFF0000FF), small);
  const auto found = FindExifThumbnail(big);
  ASSERT_TRUE(found);
  EXPECT_EQ(big.substr(found->offset, found->length), small);
  EXPECT_EQ(found->pictureWidth, 64);
  EXPECT_EQ(found->pictureHeight, 48);

  const std::string_view cuts[] = {"", "\xFF\xD8", std::string_view(big).substr(0, 20),
                                   std::string_view(big).substr(0, 40 + small.size() / 2),
                                   std::string_view(small)};
  for (std::string_view head : cuts)
    EXPECT_FALSE(FindExifThumbnail(head)) << head.size();
}

TEST_F(Thumbnails, ReduceAveragesAreasAndTransparentPixelsLendNoColour) {
  // 4 x 2: the left half opaque red, on the right opaque blue over
  // transparent white.
  const Argb columns[] = {0xFFFF0000, 0xFFFF0000, 0xFF0000FF, 0x00FFFFFF};
  TGdipBitmap picture = test::StripedPicture(columns, 2);
  TGdipBitmap reduced = Reduce(picture.Handle, 2, 1);
  ASSERT_EQ(reduced.Width, 2);
  EXPECT_EQ(PixelOf(reduced, 0, 0), 0xFFFF0000u);
  EXPECT_EQ(PixelOf(reduced, 1, 0), 0x800000FFu);
  // Not smaller: a plain copy.
  TGdipBitmap same = Reduce(picture.Handle, 8, 8);
  EXPECT_EQ(same.Width, 4);
  EXPECT_EQ(PixelOf(same, 3, 1), 0x00FFFFFFu);
}

TEST_F(Thumbnails, LargePhotosUseAFittingExifThumbnail) {
  const std::string blue = SolidJpeg(640, 480, 0xFF0000FF);
  const struct {
    const char* name;
    std::string bytes;
    int channel;
  } cases[] = {
      {"plain.jpg", blue, kBlue},
      {"exif.jpg", WithExifThumbnail(blue, SolidJpeg(160, 120, 0xFFFF0000)), kRed},
      // Of another shape or too small: the picture itself is decoded.
      {"shape.jpg", WithExifThumbnail(blue, SolidJpeg(120, 120, 0xFFFF0000)), kBlue},
      {"tiny.jpg", WithExifThumbnail(blue, SolidJpeg(40, 30, 0xFFFF0000)), kBlue},
  };
  for (const auto& c : cases) {
    TGdipBitmap thumbnail = MakeThumbnail(Write(c.name, c.bytes), FileClass::Picture, 70, 70);
    ASSERT_EQ(thumbnail.Width, 70) << c.name;
    EXPECT_EQ(DominantChannel(PixelOf(thumbnail, 35, 35)), c.channel) << c.name;
    // The frame around it.
    EXPECT_EQ(PixelOf(thumbnail, 35, 2) >> 24, 0u) << c.name;
    EXPECT_EQ(PixelOf(thumbnail, 0, 35) >> 24, 0xFFu) << c.name;
  }
  // A file that cannot be decoded leaves the empty frame.
  TGdipBitmap empty = MakeThumbnail(Write("bad.jpg", "nope"), FileClass::Picture, 70, 70);
  const uint32_t grey = PixelOf(empty, 35, 35);
  EXPECT_EQ(grey >> 24, 0xFFu);
  EXPECT_EQ(test::Channel(grey, 0), test::Channel(grey, 2));
  EXPECT_EQ(test::Channel(grey, 1), test::Channel(grey, 2));
}

// The dock window's side: a window that receives the UI queue's wake-up
// message and a pump that runs its tasks.
class WorkerFixture : public Thumbnails {
 protected:
  WorkerFixture() {
    window_ = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                                nullptr);
    ui_.Attach(window_);
  }
  ~WorkerFixture() override {
    worker_.Shutdown();
    ui_.Close();
    ::DestroyWindow(window_);
  }

  void Start() {
    worker_.Start(ui_, [this](const TIconRequest& r) {
      done_.push_back(r.Stack != nullptr ? r.Stack->Caption : r.Dock->Caption);
    });
  }

  template <typename Done>
  bool PumpUntil(Done done) {
    for (const ULONGLONG deadline = ::GetTickCount64() + 30000;
         !done() && ::GetTickCount64() < deadline;) {
      MSG message;
      while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == TUiQueue::WakeMessage())
          ui_.RunPending();
      }
      ::Sleep(5);
    }
    return done();
  }

  // A placeholder target: opaque green.
  static TGdipBitmap Target() {
    const Argb green[] = {0xFF00FF00, 0xFF00FF00, 0xFF00FF00, 0xFF00FF00, 0xFF00FF00,
                          0xFF00FF00, 0xFF00FF00, 0xFF00FF00, 0xFF00FF00, 0xFF00FF00};
    TGdipBitmap target = test::StripedPicture(green, 10);
    return target;
  }

  HWND window_ = nullptr;
  TUiQueue ui_;
  TIconWorker worker_;
  std::vector<std::string> done_;
};

TEST_F(WorkerFixture, CompletesOnTheUiThreadInOrderIntoTheTargets) {
  const std::string red = Write("red.jpg", SolidJpeg(64, 48, 0xFFFF0000));
  const std::string blue = Write("blue.jpg", SolidJpeg(48, 64, 0xFF0000FF));
  TDock item;
  std::array<TStack, 3> entries;
  std::array<TGdipBitmap, 3> targets = {Target(), Target(), Target()};
  const DWORD uiThread = ::GetCurrentThreadId();
  bool onUi = true;
  worker_.Start(ui_, [&](const TIconRequest& r) {
    onUi = onUi && ::GetCurrentThreadId() == uiThread;
    done_.push_back(r.Stack->Caption);
  });
  for (size_t i = 0; i < entries.size(); ++i) {
    entries[i].Caption = std::to_string(i);
    worker_.Add(targets[i], i == 1 ? blue : red, FileClass::Picture, &item, &entries[i]);
  }
  ASSERT_TRUE(PumpUntil([&] { return done_.size() == 3; }));
  EXPECT_EQ(done_, (std::vector<std::string>{"0", "1", "2"}));
  EXPECT_TRUE(onUi);
  EXPECT_EQ(DominantChannel(PixelOf(targets[0], 5, 5)), kRed);
  EXPECT_EQ(DominantChannel(PixelOf(targets[1], 5, 5)), kBlue);
  EXPECT_EQ(worker_.Outstanding(), 0u);
}

TEST_F(WorkerFixture, WithdrawnRequestsAreNeitherDrawnNorReported) {
  const std::string red = Write("red.jpg", SolidJpeg(64, 48, 0xFFFF0000));
  TDock stack, other;
  stack.Caption = "stack";
  other.Caption = "other";
  std::array<TStack, 4> entries;
  std::array<TGdipBitmap, 4> targets = {Target(), Target(), Target(), Target()};
  TGdipBitmap otherTarget = Target();
  Start();
  {
    const TIconWorker::PauseScope paused(worker_);
    for (size_t i = 0; i < entries.size(); ++i) {
      entries[i].Caption = "entry";
      worker_.Add(targets[i], red, FileClass::Picture, &stack, &entries[i]);
    }
    worker_.Add(otherTarget, red, FileClass::Picture, &other, nullptr);
    worker_.Withdraw(&stack, &entries[0]);
    worker_.WithdrawItem(&stack);
  }
  // The other item's request was queued last: once it is reported, every
  // earlier one would have been.
  ASSERT_TRUE(PumpUntil([&] { return !done_.empty(); }));
  EXPECT_EQ(done_, std::vector<std::string>{"other"});
  for (TGdipBitmap& target : targets)
    EXPECT_EQ(PixelOf(target, 5, 5), 0xFF00FF00u);
  EXPECT_EQ(DominantChannel(PixelOf(otherTarget, 5, 5)), kRed);
}

TEST_F(WorkerFixture, ARequestWithdrawnAfterItWasDrawnIsNotCompleted) {
  const std::string red = Write("red.jpg", SolidJpeg(64, 48, 0xFFFF0000));
  TDock item;
  item.Caption = "item";
  TGdipBitmap target = Target();
  Start();
  worker_.Add(target, red, FileClass::Picture, &item, nullptr);
  // Wait for the worker's hand-over without running it.
  MSG message;
  for (const ULONGLONG deadline = ::GetTickCount64() + 30000;
       !::PeekMessageW(&message, window_, TUiQueue::WakeMessage(), TUiQueue::WakeMessage(),
                       PM_NOREMOVE) &&
       ::GetTickCount64() < deadline;)
    ::Sleep(5);
  worker_.Withdraw(&item, nullptr);
  ui_.RunPending();
  EXPECT_TRUE(done_.empty());
  EXPECT_EQ(PixelOf(target, 5, 5), 0xFF00FF00u);
}

TEST_F(WorkerFixture, ShutdownWithRequestsQueuedAndOneBeingDrawn) {
  const std::string large = Write("large.jpg", SolidJpeg(3000, 2000, 0xFFFF0000));
  TDock item;
  item.Caption = "item";
  std::vector<std::unique_ptr<TStack>> entries;
  std::vector<std::unique_ptr<TGdipBitmap>> targets;
  Start();
  for (int i = 0; i < 8; ++i) {
    entries.push_back(std::make_unique<TStack>());
    entries.back()->Caption = "entry";
    targets.push_back(std::make_unique<TGdipBitmap>(Target()));
    worker_.Add(*targets.back(), large, FileClass::Picture, &item, entries.back().get());
  }
  // One finished: the worker is busy with the next.
  ASSERT_TRUE(PumpUntil([&] { return !done_.empty(); }));
  const size_t reported = done_.size();
  worker_.Shutdown();
  ui_.RunPending();
  EXPECT_EQ(done_.size(), reported);
  EXPECT_EQ(worker_.Outstanding(), 0u);
  targets.clear();
  entries.clear();
}

}  // namespace
}  // namespace qv::win
