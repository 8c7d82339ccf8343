/*
 * Checks the item picture that comes from the shell's icon for a file, first made directly and
 * then through the icon worker. The expected pixels are fetched from the shell for the same text
 * file, so the tests do not depend on what the icon looks like. On the worker's path LoadItemImage
 * puts a placeholder into the item at once, and the completion, run from the UI queue, later fills
 * that same picture. The fixture supplies the settings, skins and options this needs, and a window
 * that receives the queue's wake-up message.
 */
#include "win/dock/item_image_shell.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "core/config/dock_options.h"
#include "core/config/settings_store.h"
#include "core/dock/dock_item.h"
#include "core/io/file_store.h"
#include "pixel_probe.h"
#include "test_folder.h"
#include "win/common/ui_queue.h"
#include "win/skins/skin_loader.h"
#include "win/dock/icon_worker.h"
#include "win/dock/item_image.h"
#include "win/graphics/gdiplus_session.h"
#include "win/shell/shell_icons.h"

namespace qv::win {
namespace {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;
using test::PixelOf;

constexpr Argb kUnknow = 0xFF123456;

class ShellIconPicture : public ::testing::Test {
 protected:
  ShellIconPicture() {
    // The placeholder is one flat, unusual colour, so a single pixel is enough to recognise it.
    skins_.Images[SkinElementIndex(SkinElement::Unknow)].CreateFromBitmap(
        *test::SolidPicture(4, 4, kUnknow));
    window_ = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                                nullptr);
    ui_.Attach(window_);
    text_ = folder_.Utf8() + "notes.txt";
    io::WriteWholeFile(text_, "x");
  }
  ~ShellIconPicture() override {
    // The worker ends before the queue it posts to, and the queue before its window.
    worker_.Shutdown();
    ui_.Close();
    ::DestroyWindow(window_);
  }

  // What the shell itself gives for the file.
  TGdipBitmap ShellIcon() const {
    // Copied into a TGdipBitmap so that PixelOf can read it like the pictures under test.
    const GdipBitmapOwner icon = GetShellIconBitmap(text_);
    TGdipBitmap copy;
    copy.CreateFromImage(icon.get());
    return copy;
  }

  // Taken by reference, because the flag is changed by a completion that runs inside this loop; a
  // copy would never turn true.
  bool PumpUntil(const bool& done) {
    for (const ULONGLONG deadline = ::GetTickCount64() + 30000;
         !done && ::GetTickCount64() < deadline;) {
      MSG message;
      while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == TUiQueue::WakeMessage())
          ui_.RunPending();
      }
      ::Sleep(5);
    }
    return done;
  }

  TGdiplusSession session_;
  test::TempFolder folder_{L"shellicon"};
  std::string text_;
  TSettings settings_;
  TSkinLoader skins_;
  DockOptions options_;
  HWND window_ = nullptr;
  TUiQueue ui_;
  TIconWorker worker_;
};

TEST_F(ShellIconPicture, IsTheShellsIconAtItsSizeAndStretchedToOthers) {
  TGdipBitmap expected = ShellIcon();
  ASSERT_EQ(expected.Width(), 32);
  TGdipBitmap same = MakeShellIconPicture(text_, 32, 32);
  ASSERT_EQ(same.Width(), 32);
  ASSERT_EQ(same.Height(), 32);
  bool anyOpaque = false;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      ASSERT_EQ(PixelOf(same, x, y), PixelOf(expected, x, y)) << x << "," << y;
      // Guards against a hollow match: two fully transparent pictures would pass the comparison as
      // well.
      anyOpaque = anyOpaque || test::Channel(PixelOf(same, x, y), 3) == 255;
    }
  }
  EXPECT_TRUE(anyOpaque);
  TGdipBitmap larger = MakeShellIconPicture(text_, 48, 48);
  ASSERT_EQ(larger.Width(), 48);
  EXPECT_EQ(larger.Height(), 48);
  int opaque = 0;
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 48; ++x)
      opaque += test::Channel(PixelOf(larger, x, y), 3) == 255 ? 1 : 0;
  }
  // Enlarging softens the edges, so exact pixels are not compared. At least 289 of the 2304 must
  // be opaque, which an empty picture or a small corner of one would miss.
  EXPECT_GT(opaque, 48 * 48 / 8);
}

// The first frame shows the placeholder; the shell's icon follows from the
// worker through the UI queue into the very picture the item holds.
TEST_F(ShellIconPicture, ReachesTheItemFromTheWorkerAfterThePlaceholder) {
  TDock item;
  bool done = false;
  const DWORD uiThread = ::GetCurrentThreadId();
  worker_.Start(ui_, [&](const TIconRequest& request) {
    // True only if the completion names this item and runs on the test's thread; otherwise the
    // pump below runs into its time limit and the test fails.
    done = request.Dock == &item && ::GetCurrentThreadId() == uiThread;
  });
  const ItemImageContext context{settings_, skins_, options_, worker_};
  {
    // Holds the worker back, so that the shell's icon cannot replace the placeholder before it has
    // been checked.
    const TIconWorker::PauseScope paused(worker_);
    LoadItemImage(item.Image, text_, {}, &item, nullptr, context);
    ASSERT_TRUE(item.Image);
    EXPECT_EQ(PixelOf(*item.Image, 16, 16), kUnknow);
  }
  // The address is noted to show that the completion draws into the existing picture. Replacing
  // the object would leave others that hold it with the old one.
  TGdipBitmap* shown = item.Image.get();
  ASSERT_TRUE(PumpUntil(done));
  EXPECT_EQ(item.Image.get(), shown);
  TGdipBitmap expected = ShellIcon();
  // Every third pixel both ways, 121 in all, is enough to tell the icon from the flat placeholder.
  for (int y = 0; y < 32; y += 3) {
    for (int x = 0; x < 32; x += 3)
      ASSERT_EQ(PixelOf(*item.Image, x, y), PixelOf(expected, x, y)) << x << "," << y;
  }
}

}  // namespace
}  // namespace qv::win
