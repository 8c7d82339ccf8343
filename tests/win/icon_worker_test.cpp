/*
 * Checks how thumbnails are made and how the icon worker delivers them. A request goes from Add to
 * the worker thread, which makes the picture and posts a completion to the UI queue; running that
 * queue on the test's thread fills the target and calls the handler. The tests step in at
 * different points of this path, by withdrawing requests, freeing items or shutting down, and then
 * check that neither target nor handler is touched. Targets start out green and sources are red or
 * blue, so one pixel tells whether a picture arrived and which. The fixtures bring up GDI+ first
 * and end the worker before the queue and its window.
 */
#include "win/dock/icon_worker.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <string>
#include <vector>

#include "core/anim/item_add_delete.h"
#include "core/anim/slot_animation.h"
#include "core/dock/dock_item.h"
#include "core/dock/item_list.h"
#include "core/io/file_store.h"
#include "pixel_probe.h"
#include "test_folder.h"
#include "tests/support/exif_fixture.h"
#include "win/common/ui_queue.h"
#include "win/dock/icon_worker_frame.h"
#include "win/dock/icon_worker_source.h"
#include "win/dock/icon_worker_stream.h"
#include "win/graphics/gdip_owners.h"
#include "win/graphics/gdiplus_session.h"
#include "win/graphics/encoders.h"

namespace qv::win {
namespace {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;
using qv::test::WithExifThumbnail;
using test::DominantChannel;
using test::PixelOf;

// Channels are numbered by their byte in a 0xAARRGGBB value, counted from the lowest.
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
  // In the first case 68 / 640 = 0.10625 and the offsets centre the drawn size in the frame: (70 -
  // 68) / 2 = 1 and (70 - 45) / 2 = 12.5. In the second 62 / 640 = 0.096875, so the width is 46.5
  // and x is (70 - 46.5) / 2 = 11.75. Both drawn heights are six rows less than the scaled ones:
  // 51 gives 45, and 62 gives 56.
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
  // The encoder writes to a file, so the bytes take a detour through a temporary folder. GDI+ must
  // already be running when this is called.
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
    // EXPECT rather than ASSERT, because ASSERT returns without a value and so cannot be used in a
    // function that returns one.
    EXPECT_TRUE(io::WriteWholeFile(path, bytes));
    return path;
  }

  // Declared first and so destroyed last, after the worker and pictures of derived fixtures that
  // still need GDI+.
  TGdiplusSession session_;
  test::TempFolder folder_{L"thumbs"};
};

TEST_F(Thumbnails, ReduceAveragesAreasAndTransparentPixelsLendNoColour) {
  // 4 x 2: the left half opaque red, on the right opaque blue over
  // transparent white.
  const Argb columns[] = {0xFFFF0000, 0xFFFF0000, 0xFF0000FF, 0x00FFFFFF};
  TGdipBitmap picture = test::StripedPicture(columns, 2);
  // Each result pixel covers a 2 x 2 block of the source.
  TGdipBitmap reduced = Reduce(picture.Handle(), 2, 1);
  ASSERT_EQ(reduced.Width(), 2);
  EXPECT_EQ(PixelOf(reduced, 0, 0), 0xFFFF0000u);
  // Two of the four pixels are opaque, so alpha is 255 * 2 / 4 = 127.5, rounded to 0x80. The
  // colour stays pure blue because each pixel counts by its alpha, and the white ones have none.
  EXPECT_EQ(PixelOf(reduced, 1, 0), 0x800000FFu);
  // Not smaller: a plain copy.
  TGdipBitmap same = Reduce(picture.Handle(), 8, 8);
  EXPECT_EQ(same.Width(), 4);
  EXPECT_EQ(PixelOf(same, 3, 1), 0x00FFFFFFu);

  // Pixels without alpha (as many BMPs decode) are opaque, whatever their
  // unused fourth byte holds.
  uint32_t rgb[] = {0x00FF0000, 0x12FF0000, 0x000000FF, 0x340000FF};
  GpStatus status = Ok;
  // The stride of 16 is four pixels of four bytes. GDI+ works on the caller's array instead of
  // copying it, so the array has to outlive the bitmap.
  const auto opaque = MakeGdip<GdipBitmapOwner>(status, GdipCreateBitmapFromScan0, 4, 1, 16,
                                                PixelFormat32bppRGB, reinterpret_cast<BYTE*>(rgb));
  ASSERT_TRUE(opaque);
  TGdipBitmap halves = Reduce(opaque.get(), 2, 1);
  EXPECT_EQ(PixelOf(halves, 0, 0), 0xFFFF0000u);
  EXPECT_EQ(PixelOf(halves, 1, 0), 0xFF0000FFu);
}

TEST_F(Thumbnails, LargePhotosUseAFittingExifThumbnail) {
  // Blue picture, red embedded thumbnail: the colour in the middle of the result shows which of
  // the two was used.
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
    ASSERT_EQ(thumbnail.Width(), 70) << c.name;
    EXPECT_EQ(DominantChannel(PixelOf(thumbnail, 35, 35)), c.channel) << c.name;
    // The frame around it.
    EXPECT_EQ(PixelOf(thumbnail, 35, 2) >> 24, 0u) << c.name;
    // The picture starts at column 1 and row 12.5, so both points lie outside it: row 2 is clear
    // and column 0 belongs to the opaque frame.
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
    // The window must exist before the queue is attached, since the queue posts its wake-up
    // message there.
    window_ = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                                nullptr);
    ui_.Attach(window_);
  }
  ~WorkerFixture() override {
    // The order matters: the worker stops first so that it posts nothing more, then the queue
    // closes, and the window that receives its messages goes last.
    worker_.Shutdown();
    ui_.Close();
    ::DestroyWindow(window_);
  }

  void Start() {
    worker_.Start(ui_, [this](const TIconRequest& r) {
      // The handler reads through the request's pointers, so an item or entry must be alive, or
      // its request withdrawn, by the time the queue runs.
      done_.push_back(r.Stack != nullptr ? r.Stack->Caption : r.Dock->Caption);
    });
  }

  template <typename Done>
  bool PumpUntil(Done done) {
    // The 30 seconds are a limit for a hanging worker and not an expected duration. The condition
    // is evaluated once more on return, so work finished in the last round still counts.
    for (const ULONGLONG deadline = ::GetTickCount64() + 30000;
         !done() && ::GetTickCount64() < deadline;) {
      MSG message;
      while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        // Messages are taken off the queue but not dispatched; the wake-up is acted on right here,
        // which makes the test's thread the UI thread.
        if (message.message == TUiQueue::WakeMessage())
          ui_.RunPending();
      }
      ::Sleep(5);
    }
    return done();
  }

  // Waits until the worker has handed a finished thumbnail to the UI
  // queue, without running the completion.
  bool WaitForHandOver() {
    MSG message;
    for (const ULONGLONG deadline = ::GetTickCount64() + 30000; ::GetTickCount64() < deadline;
         ::Sleep(5)) {
      // This removes the wake-up message, so a later pump would not see it. The caller has to call
      // RunPending itself.
      if (::PeekMessageW(&message, window_, TUiQueue::WakeMessage(), TUiQueue::WakeMessage(),
                         PM_REMOVE))
        return true;
    }
    return false;
  }

  // A placeholder target: opaque green.
  static TGdipBitmap Target() {
    // Ten columns by ten rows, with no red or blue in them, so (5, 5) changes visibly once a
    // thumbnail is copied in.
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
  // The requests refer to these entries and targets by address. They must stay in place until the
  // last completion has run.
  std::array<TStack, 3> entries;
  std::array<TGdipBitmap, 3> targets = {Target(), Target(), Target()};
  const DWORD uiThread = ::GetCurrentThreadId();
  bool onUi = true;
  worker_.Start(ui_, [&](const TIconRequest& r) {
    // Accumulates over the calls, so a single completion on the wrong thread is enough to fail the
    // test. The handler can write to done_ without a lock because it runs on the thread that reads
    // it.
    onUi = onUi && ::GetCurrentThreadId() == uiThread;
    done_.push_back(r.Stack->Caption);
  });
  for (size_t i = 0; i < entries.size(); ++i) {
    entries[i].Caption = std::to_string(i);
    // The odd one in the middle shows that each picture lands in its own target and not in a
    // neighbour's.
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
    // While paused the worker takes up no request, so the withdrawals are sure to come before any
    // drawing. Leaving the scope lets it run.
    const TIconWorker::PauseScope paused(worker_);
    for (size_t i = 0; i < entries.size(); ++i) {
      entries[i].Caption = "entry";
      worker_.Add(targets[i], red, FileClass::Picture, &stack, &entries[i]);
    }
    worker_.Add(otherTarget, red, FileClass::Picture, &other, nullptr);
    // The first call takes out one entry of the stack, the second the remaining three. The request
    // of the other item must survive both.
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
  // PM_NOREMOVE merely looks: once the message is there, the thumbnail is drawn and its completion
  // is waiting in the queue.
  for (const ULONGLONG deadline = ::GetTickCount64() + 30000;
       !::PeekMessageW(&message, window_, TUiQueue::WakeMessage(), TUiQueue::WakeMessage(),
                       PM_NOREMOVE) &&
       ::GetTickCount64() < deadline;)
    ::Sleep(5);
  // The request is withdrawn between drawing and completion. That the target stays green shows
  // that the worker draws into a picture of its own and that the completion does the copying.
  worker_.Withdraw(&item, nullptr);
  ui_.RunPending();
  EXPECT_TRUE(done_.empty());
  EXPECT_EQ(PixelOf(target, 5, 5), 0xFF00FF00u);
}

TEST_F(WorkerFixture, ShutdownWithRequestsQueuedAndOneBeingDrawn) {
  const std::string large = Write("large.jpg", SolidJpeg(3000, 2000, 0xFFFF0000));
  TDock item;
  item.Caption = "item";
  // Held by pointer, because the requests keep addresses and growing a plain vector would move its
  // elements.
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
  // More than one may have been reported by now, so the count is noted instead of assumed to be 1.
  const size_t reported = done_.size();
  worker_.Shutdown();
  // Completions that were already queued at shutdown must do nothing when they run afterwards.
  ui_.RunPending();
  EXPECT_EQ(done_.size(), reported);
  EXPECT_EQ(worker_.Outstanding(), 0u);
  // With nothing outstanding, the targets and entries can be freed while the worker object still
  // exists.
  targets.clear();
  entries.clear();
}

// A picture source as slow as the test wants: it reports that it has
// started, then finishes when released, or when told to stop if it heeds
// that, with an opaque red picture.
class SlowSource {
 public:
  // Heeded ends the wait as soon as a stop is requested; Ignored waits for Release() alone, like a
  // decoder that cannot be interrupted.
  enum class Stop { Heeded, Ignored };

  explicit SlowSource(Stop stop = Stop::Heeded) : stop_(stop) {}

  // The returned function keeps a pointer to this object, so the source has to outlive the worker
  // thread that calls it.
  TIconWorker::ThumbnailMaker Maker() {
    return [this](const TIconRequest& request, std::stop_token stop) {
      std::unique_lock lock(mutex_);
      ++started_;
      changed_.notify_all();
      // A stop request does not signal the condition variable, so the wait wakes every 10 ms to
      // look at the token. Release() wakes it at once.
      while (!released_ && !(stop_ == Stop::Heeded && stop.stop_requested()))
        changed_.wait_for(lock, std::chrono::milliseconds(10));
      // Noted for both kinds: a source that ignores the stop still records whether one had been
      // requested by the time it finished.
      sawStop_ = stop.stop_requested();
      lock.unlock();
      BitmapPtr red = test::SolidPicture(request.Width, request.Height, 0xFFFF0000);
      return std::move(*red);
    };
  }
  // Counts the calls begun since construction, not those running now. The result is false if the
  // count is not reached in 30 seconds.
  bool WaitStarted(int count) {
    return WaitFor([&] { return started_ >= count; });
  }
  void Release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }
  bool SawStop() {
    std::lock_guard lock(mutex_);
    return sawStop_;
  }

 private:
  template <typename Done>
  bool WaitFor(Done done) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(30), done);
  }

  const Stop stop_;
  std::mutex mutex_;
  std::condition_variable changed_;
  int started_ = 0;
  bool released_ = false;
  bool sawStop_ = false;
};

// Every way the dock frees an item while its thumbnail is being made. The
// item's picture is freed with it; the finished thumbnail must reach
// neither the picture nor the completion handler.
TEST_F(WorkerFixture, AnItemFreedWhileItsThumbnailIsMadeIsNeverReached) {
  const struct {
    const char* name;
    void (*free)(TDockList& list, TDock& item);
  } paths[] = {
      {"deleted at once",
       [](TDockList& list, TDock& item) {
         DockState state;
         ItemAddDelete(list, state).DeleteItem(item, DeleteMode::AtOnce, LayoutInput{});
       }},
      {"poofed, freed when its slot has closed",
       [](TDockList& list, TDock& item) {
         DockState state;
         // An animated deletion keeps the item until its slot has closed, so the ticks are run
         // through here, without a timer, until they report that they are done.
         ItemAddDelete(list, state).DeleteItem(item, DeleteMode::Animated, LayoutInput{});
         SlotAnimation slots(list, state);
         while (!slots.TickClosing().StopTimer) {
         }
       }},
      {"freed on its own (a restored window, a load error)",
       [](TDockList& list, TDock& item) { list.FreeItem(&item); }},
      {"all freed (a reload, the exit)", [](TDockList& list, TDock&) { list.FreeAllItems(); }},
  };
  for (const auto& path : paths) {
    SCOPED_TRACE(path.name);
    // Destroyed in reverse order: the list before the worker it reports to, and the worker before
    // the source that its thread calls into.
    SlowSource source;
    TIconWorker worker;
    TDockList list;
    // This is how the worker learns that an item is going. The test never calls Withdraw itself,
    // so freeing the item has to do it.
    list.SetFreeListener(&worker);
    std::vector<std::string> done;
    worker.Start(
        ui_, [&](const TIconRequest& r) { done.push_back(r.Dock->Caption); }, source.Maker());
    TDock* item = list.AppendItem(ItemKind::Normal);
    item->Caption = "picture";
    item->Image = NewBlankBitmap(10, 10);
    // The file name is never opened, since the slow source makes its picture without reading
    // anything. The target is the item's own picture, which is freed along with it.
    worker.Add(*item->Image, "slow.png", FileClass::Picture, item, nullptr);
    ASSERT_TRUE(source.WaitStarted(1));

    path.free(list, *item);
    // The maker is still waiting at this point: a withdrawn request leaves the count at once, not
    // when its thread is finished with it.
    EXPECT_EQ(worker.Outstanding(), 0u);
    source.Release();
    // The finished thumbnail is handed over; its completion finds nothing.
    ASSERT_TRUE(WaitForHandOver());
    // Run only after the hand-over has been seen. Otherwise the queue might still be empty and the
    // check below would prove nothing.
    ui_.RunPending();
    EXPECT_TRUE(done.empty());
  }
}

TEST_F(WorkerFixture, ShutdownStopsTheThumbnailBeingMadeAndJoinsTheThread) {
  SlowSource source(SlowSource::Stop::Heeded);
  TDock item;
  TGdipBitmap target = Target();
  worker_.Start(
      ui_, [&](const TIconRequest& r) { done_.push_back(r.Dock->Caption); }, source.Maker());
  worker_.Add(target, "slow.png", FileClass::Picture, &item, nullptr);
  ASSERT_TRUE(source.WaitStarted(1));
  // The source is never released here, so the thread can end for no other reason than the stop
  // request.
  EXPECT_EQ(worker_.Shutdown(), TIconWorker::Ending::Joined);
  EXPECT_TRUE(source.SawStop());
  // A guest is a thread for which GDI+ has to stay up. A joined thread leaves none behind.
  EXPECT_EQ(TGdiplusSession::Guests(), 0);
  ui_.RunPending();
  EXPECT_TRUE(done_.empty());
  EXPECT_EQ(PixelOf(target, 5, 5), 0xFF00FF00u);
}

// A decoder that cannot be stopped is left running, and GDI+ stays up for
// it until it is out.
TEST_F(WorkerFixture, AThreadThatCannotBeStoppedKeepsGdiplusUp) {
  SlowSource source(SlowSource::Stop::Ignored);
  TDock item;
  TGdipBitmap target = Target();
  worker_.Start(
      ui_, [&](const TIconRequest& r) { done_.push_back(r.Dock->Caption); }, source.Maker());
  worker_.Add(target, "stuck.png", FileClass::Picture, &item, nullptr);
  ASSERT_TRUE(source.WaitStarted(1));
  // The source ignores the stop, so the 50 ms are certain to run out while the thread is still in
  // the maker.
  EXPECT_EQ(worker_.Shutdown(std::chrono::milliseconds(50)), TIconWorker::Ending::LeftRunning);
  EXPECT_EQ(TGdiplusSession::Guests(), 1);
  source.Release();
  // The wait also protects the test's own locals: the thread uses the source until it is out, so
  // the function must not return before then.
  ASSERT_TRUE(PumpUntil([] { return TGdiplusSession::Guests() == 0; }));
  ui_.RunPending();
  EXPECT_TRUE(done_.empty());
  EXPECT_EQ(PixelOf(target, 5, 5), 0xFF00FF00u);
}

// A 4000 x 4000 PNG stored without compression (48 MB): slow to decode
// (seconds under Wine), and read by the decoder as it goes.
std::string LargePng() {
  // The CRC-32 that PNG prescribes, one table entry per byte value, with bits processed lowest
  // first.
  std::array<uint32_t, 256> crcTable{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k)
      c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    crcTable[n] = c;
  }
  const auto be32 = [](uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 8), static_cast<char>(v)};
  };
  const auto chunk = [&](std::string_view kind, const std::string& data) {
    // The checksum covers the chunk's kind and data but not the length in front. It starts with
    // all bits set and is inverted at the end.
    uint32_t crc = 0xFFFFFFFFu;
    for (char ch : std::string(kind) + data)
      crc = crcTable[(crc ^ static_cast<uint8_t>(ch)) & 0xFF] ^ (crc >> 8);
    return be32(static_cast<uint32_t>(data.size())) + std::string(kind) + data +
           be32(crc ^ 0xFFFFFFFFu);
  };
  constexpr uint32_t kSide = 4000;
  std::string raw;
  // Each row is one filter byte plus three bytes per pixel: (4000 * 3 + 1) * 4000 = 48,004,000
  // bytes.
  raw.reserve((kSide * 3 + 1) * kSide);
  for (uint32_t y = 0; y < kSide; ++y) {
    // Filter type 0: the row's bytes are stored as they are.
    raw += '\0';
    for (uint32_t x = 0; x < kSide; ++x)
      raw += {static_cast<char>(x), static_cast<char>(y), static_cast<char>(x ^ y)};
  }
  std::string deflated = "\x78\x01";
  // Adler-32, the checksum that closes a zlib stream, is taken over the raw bytes and not over the
  // blocks built from them.
  uint32_t a = 1, b = 0;
  for (char ch : raw) {
    a = (a + static_cast<uint8_t>(ch)) % 65521;
    b = (b + a) % 65521;
  }
  // A stored block has a 16-bit length and so holds at most 65535 bytes. The data needs 733
  // blocks; the last holds 32,380 bytes and carries the final flag 1.
  for (size_t at = 0; at < raw.size(); at += 65535) {
    const auto length = static_cast<uint16_t>(std::min<size_t>(65535, raw.size() - at));
    deflated += static_cast<char>(at + length == raw.size() ? 1 : 0);
    // The length and its complement go low byte first, unlike the big-endian numbers in the rest
    // of the file.
    deflated += {static_cast<char>(length), static_cast<char>(length >> 8),
                 static_cast<char>(~length), static_cast<char>(~length >> 8)};
    deflated.append(raw, at, length);
  }
  deflated += be32(b << 16 | a);
  // Width and height, then 8 bits per channel, colour type 2 (RGB) and three zeros. The explicit
  // length of 5 is needed because the literal contains zero bytes, where a plain string would end.
  std::string header = be32(kSide) + be32(kSide) + std::string("\x08\x02\0\0\0", 5);
  return "\x89PNG\r\n\x1A\n" + chunk("IHDR", header) + chunk("IDAT", deflated) + chunk("IEND", "");
}

// The real decoders: told to stop mid-way through a slow decode, the
// worker is out at once and the thread is joined.
TEST_F(WorkerFixture, ShutdownDuringASlowDecodeJoinsTheThread) {
  const std::string slow = Write("large.png", LargePng());
  // The maker uses these by reference on the worker's thread, so that thread has to be joined
  // before they go out of scope.
  std::mutex mutex;
  std::condition_variable decoding;
  bool begun = false;
  TDock item;
  TGdipBitmap target = Target();
  worker_.Start(
      ui_, [&](const TIconRequest& r) { done_.push_back(r.Dock->Caption); },
      [&](const TIconRequest& r, std::stop_token stop) {
        {
          std::lock_guard lock(mutex);
          // Set before the decoder is entered, so the test waits for the start of the work and not
          // for its result.
          begun = true;
        }
        decoding.notify_all();
        // Handing on the token is what lets the shutdown reach into the decoder's reads.
        return MakeThumbnail(r.FileName, r.Kind, r.Width, r.Height, stop);
      });
  worker_.Add(target, slow, FileClass::Picture, &item, nullptr);
  {
    std::unique_lock lock(mutex);
    ASSERT_TRUE(decoding.wait_for(lock, std::chrono::seconds(30), [&] { return begun; }));
  }
  // Left to itself the decode goes on for seconds; stopped, it is out at
  // its next read, within milliseconds.
  EXPECT_EQ(worker_.Shutdown(std::chrono::seconds(1)), TIconWorker::Ending::Joined);
  ui_.RunPending();
  EXPECT_TRUE(done_.empty());
}

TEST_F(Thumbnails, AStopEndsTheStreamsReadsAndTheThumbnail) {
  const std::string path = Write("red.jpg", SolidJpeg(64, 48, 0xFFFF0000));
  std::stop_source stop;
  const ComPtr<IStream> stream = OpenStoppableStream(path, stop.get_token());
  ASSERT_TRUE(stream);
  char bytes[4] = {};
  ULONG read = 0;
  // The first read succeeds, so the failure after the stop is due to the token and not to the
  // file.
  EXPECT_EQ(stream->Read(bytes, 2, &read), S_OK);
  EXPECT_EQ(read, 2u);
  stop.request_stop();
  EXPECT_TRUE(FAILED(stream->Read(bytes, 2, &read)));
  // The count is reset as well, so a caller that looks at it alone does not take the two earlier
  // bytes for new ones.
  EXPECT_EQ(read, 0u);
  // Nothing is made for a request that is told to stop.
  EXPECT_EQ(MakeThumbnail(path, FileClass::Picture, 70, 70, stop.get_token()).Handle(), nullptr);
  // 68 x 62 is the picture box inside a 70 x 70 frame. A width of 0 marks a source that was not
  // loaded.
  EXPECT_EQ(LoadPhotoSource(path, 68, 62, stop.get_token()).width, 0);
}

}  // namespace
}  // namespace qv::win
