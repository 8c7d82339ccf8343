/*
 * Takes the window that carries a dragged item through its states: following the pointer, playing
 * the poof animation, gliding to a slot, and hidden. A fixture supplies a skin with recognisable
 * poof frames and a plain red item, and the tests call the window's methods or send it messages.
 * Results are read from the window rectangle and from the pixels of its own surface. Most tests
 * step the animation by hand; the posted press needs a running message loop and the real timer.
 */
#include "win/dock/drag_window.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "pixel_probe.h"
#include "win/graphics/gdiplus_session.h"

namespace qv::win {
namespace {

using test::Channel;
using test::PixelOf;
using test::SolidPicture;

constexpr int kPictureWidth = 32;
constexpr int kPictureHeight = 24;
constexpr uint8_t kRed = 200;

// The red of poof frame k: the frames are told apart by it.
constexpr uint8_t FrameRed(int frame) {
  // Frames 0 to 4 give 40, 90, 140, 190 and 240, far further apart than the tolerance of Near. A
  // sixth frame would give 290 and no longer fit a byte.
  return static_cast<uint8_t>(40 + 50 * frame);
}

bool Near(int value, int expected, int tolerance = 6) {
  return std::abs(value - expected) <= tolerance;
}

// Returns silently on timeout, so callers must check the condition again afterwards. The unsigned
// subtraction stays right when the tick count wraps. As done is a plain function pointer, the
// lambdas passed in cannot capture.
void PumpUntil(bool (*done)(const TfrmMove&), const TfrmMove& window, DWORD timeoutMs) {
  const DWORD start = ::GetTickCount();
  MSG msg;
  while (!done(window) && ::GetTickCount() - start < timeoutMs) {
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageW(&msg);
    }
    ::Sleep(5);
  }
}

class DragWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Five bands of 10 rows, one per frame.
    TGdipBitmap& poof = skin_.Images[SkinElementIndex(SkinElement::Poof)];
    poof.Create(20, 50);
    {
      // The inner block ends the pixel access before the window draws from this bitmap.
      const TGdipBitmap::TPixels pixels(poof);
      ASSERT_TRUE(pixels.Locked());
      for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 20; ++x)
          pixels.Row(y)[x] = RgbToArgb(FrameRed(y / 10), 0, 0);
    }
    item_.DisplayImage = SolidPicture(kPictureWidth, kPictureHeight, RgbToArgb(kRed, 0, 0));
    ASSERT_TRUE(window_.Create(nullptr));
  }

  RECT Bounds() const {
    RECT bounds{};
    ::GetWindowRect(window_.Handle(), &bounds);
    return bounds;
  }

  bool Visible() const { return ::IsWindowVisible(window_.Handle()) != FALSE; }

  // Reads the window's own surface, so whatever else is on the desktop has no influence.
  uint32_t Centre() const {
    return PixelOf(window_.Surface, window_.Surface.Width() / 2, window_.Surface.Height() / 2);
  }

  // The first point is where the item is centred, the second is where the pointer's movement is
  // measured from. They differ on purpose: Follow(310, 45) then means 10 right and 5 up, wherever
  // the window stands.
  void Carry() {
    window_.PlaceCentredOn(item_, POINT{300, 400}, POINT{300, 50});
    window_.ShowItem(item_);
  }

  // Sent straight to the window procedure, so a frame passes without waiting. Real timer messages
  // need a message loop to arrive, so they cannot add frames in tests that don't pump.
  void Tick() { ::SendMessageW(window_.Handle(), WM_TIMER, TfrmMove::kPoofTimer, 0); }

  // Declared first so that it is destroyed last, after the bitmaps in the skin, the item and the
  // window that depend on GDI+.
  TGdiplusSession gdiplus_;
  TSkinLoader skin_;
  uint8_t opacity_ = 255;
  TDock item_;
  // Opacity is fetched through the callback, so a test sets opacity_ before Carry.
  TfrmMove window_{skin_, [this] { return opacity_; }};
};

TEST_F(DragWindowTest, ShowsTheItemDarkenedAtTheDragOpacityCentredOnThePointer) {
  opacity_ = 128;
  Carry();
  EXPECT_TRUE(Visible());
  EXPECT_TRUE(window_.Shown());
  EXPECT_EQ(window_.ShownItem(), &item_);
  const RECT bounds = Bounds();
  EXPECT_EQ(bounds.left, 300 - kPictureWidth / 2);
  EXPECT_EQ(bounds.top, 400 - kPictureHeight / 2);
  EXPECT_EQ(bounds.right - bounds.left, kPictureWidth);
  EXPECT_EQ(bounds.bottom - bounds.top, kPictureHeight);
  const uint32_t pixel = Centre();
  EXPECT_TRUE(Near(Channel(pixel, 3), 128));
  // Half brightness, then premultiplied by half opacity.
  EXPECT_TRUE(Near(Channel(pixel, 2), kRed / 4)) << Channel(pixel, 2);
  EXPECT_TRUE((::GetWindowLongW(window_.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0);
}

TEST_F(DragWindowTest, FollowMovesByThePointersMovement) {
  Carry();
  const RECT before = Bounds();
  window_.Follow(310, 45);
  RECT after = Bounds();
  EXPECT_EQ(after.left - before.left, 10);
  EXPECT_EQ(after.top - before.top, -5);
  // Going from 310 back to 290 leaves the window 10 left of its starting place, not 20.
  window_.Follow(290, 45);
  after = Bounds();
  EXPECT_EQ(after.left - before.left, -10);
  EXPECT_EQ(window_.LastPoint().x, 290);

  window_.HideWindow();
  EXPECT_FALSE(Visible());
  EXPECT_EQ(window_.ShownItem(), nullptr);
  window_.Follow(400, 45);
  EXPECT_EQ(Bounds().left, after.left) << "a hidden window stays put";
}

TEST_F(DragWindowTest, ThePoofShowsFiveFramesThenHides) {
  Carry();
  window_.ForgetItem();
  window_.StartPoof();
  const RECT place = Bounds();
  // StartPoof itself shows frame 0, so each pass checks first and ticks after; the fifth tick
  // hides the window.
  for (int frame = 0; frame < TfrmMove::kPoofFrames; ++frame) {
    SCOPED_TRACE(frame);
    ASSERT_TRUE(Visible());
    EXPECT_EQ(window_.PoofFrame(), frame);
    EXPECT_TRUE(Near(Channel(Centre(), 2), FrameRed(frame))) << Channel(Centre(), 2);
    window_.Follow(500, 500);
    EXPECT_EQ(Bounds().left, place.left) << "the cloud stays where it started";
    Tick();
  }
  EXPECT_FALSE(Visible());
  EXPECT_FALSE(window_.Poofing());
  EXPECT_FALSE(window_.Shown());
}

TEST_F(DragWindowTest, AnyButtonReleasedOverItStartsThePoof) {
  for (UINT release : {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP}) {
    SCOPED_TRACE(release);
    Carry();
    ::SendMessageW(window_.Handle(), release, 0, MAKELPARAM(5, 5));
    EXPECT_TRUE(window_.Poofing());
    EXPECT_EQ(window_.PoofFrame(), 0);
    // The poof is played to its end so that the next button starts from a hidden window.
    for (int tick = 0; tick < TfrmMove::kPoofFrames; ++tick)
      Tick();
    EXPECT_FALSE(Visible());
  }
}

// The posted press arrives after the button is already up (nothing holds it
// in the test): the cloud plays at once and the timer carries it through.
TEST_F(DragWindowTest, APostedPressAfterTheReleasePoofsAtOnce) {
  Carry();
  window_.ForgetItem();
  ::PostMessageW(window_.Handle(), WM_LBUTTONDOWN, 0, 0);
  PumpUntil([](const TfrmMove& w) { return w.Poofing(); }, window_, 2000);
  EXPECT_TRUE(window_.Poofing());
  PumpUntil([](const TfrmMove& w) { return !w.Poofing(); }, window_, 5000);
  EXPECT_FALSE(window_.Poofing());
  EXPECT_FALSE(Visible());
  // A capture left behind would keep sending mouse input to the hidden window.
  EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(DragWindowTest, AfterTheDropTheWindowStaysForTheGlide) {
  Carry();
  const RECT from = Bounds();
  window_.BeginGlide(POINT{120, 600});
  // Shown stops being true at the drop although the window is still visible; it tells whether the
  // item is being carried, not whether anything is on screen.
  EXPECT_FALSE(window_.Shown());
  EXPECT_EQ(window_.ShownItem(), &item_) << "its slot stays empty until it lands";
  EXPECT_TRUE(Visible());
  EXPECT_EQ(window_.GlideFrom().x, from.left);
  EXPECT_EQ(window_.GlideFrom().y, from.top);
  EXPECT_EQ(window_.GlideTo().x, 120);

  window_.Follow(600, 600);
  // During the glide this lets go of the item but leaves the window up; EndGlide is what hides it.
  window_.HideWindow();
  EXPECT_TRUE(Visible()) << "no longer following: only the glide moves or hides it";
  EXPECT_EQ(window_.ShownItem(), nullptr);
  window_.MoveTo(150, 620);
  EXPECT_EQ(Bounds().left, 150);
  EXPECT_EQ(Bounds().top, 620);
  window_.EndGlide();
  EXPECT_FALSE(Visible());
}

}  // namespace
}  // namespace qv::win
