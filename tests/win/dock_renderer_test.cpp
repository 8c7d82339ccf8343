/*
 * Checks what the dock renderer paints by reading pixels back from its surfaces, and tests the
 * dirty rectangle and the pixel scaler on their own. The fixture's render context refers to one
 * set of items, options, skin and state; a test changes these, has the renderer draw again and
 * probes the result. Positions come from the layout functions, so the panel's place must be stored
 * in the state before a slot is looked up. Solid colours show which item covers a pixel, and
 * patterned pictures reveal small differences in scaling or tone.
 */
#include "win/dock/dock_renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/dock/geometry.h"
#include "pixel_probe.h"
#include "test_folder.h"
#include "win/common/unique_handle.h"
#include "win/dock/pixel_scaler.h"
#include "win/dock/stack_pile.h"
#include "win/graphics/gdiplus_session.h"

namespace qv::win {
namespace {

using test::Channel;
using test::DistFolder;
using test::PixelOf;
using test::SolidPicture;
using test::TempFolder;

constexpr int kWidth = 640;
constexpr int kIcon = 48;
constexpr int kLarge = 64;
constexpr int kBorder = 4;
// 64 + 155 = 219 rows. The expected heights below are measured up from this bottom edge.
constexpr int kHeight = kLarge + 155;

constexpr Argb kRed = RgbToArgb(220, 30, 30);
constexpr Argb kGreen = RgbToArgb(30, 200, 40);
constexpr Argb kBlue = RgbToArgb(30, 40, 220);
constexpr Argb kYellow = RgbToArgb(230, 220, 20);
constexpr Argb kMagenta = RgbToArgb(210, 20, 200);
constexpr Argb kWhite = RgbToArgb(255, 255, 255);

// Every colour channel within `tolerance` of the colour's; alpha opaque.
bool Near(uint32_t pixel, Argb color, int tolerance = 40) {
  // Checked apart from the colours and without tolerance, so a translucent pixel fails whatever
  // its colour.
  if (Channel(pixel, 3) != 255)
    return false;
  for (int c = 0; c < 3; ++c)
    if (std::abs(Channel(pixel, c) - Channel(color, c)) > tolerance)
      return false;
  return true;
}

// The right column and bottom row are excluded, as in a RECT. One pixel that is not wholly zero is
// enough, however faint, and an empty range counts as not drawn.
bool AnyDrawn(const TGdipDIB& surface, int left, int right, int top, int bottom) {
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (PixelOf(surface, x, y) != 0)
        return true;
  return false;
}

// Colour and alpha changing from pixel to pixel, so that a picture scaled
// to another size, toned otherwise or cut elsewhere comes out different.
BitmapPtr PatternedPicture(int size, int seed) {
  BitmapPtr picture = NewBlankBitmap(size, size);
  {
    // The inner block ends the pixel access before the picture is handed out. If the lock fails,
    // the loop does not run and the picture stays blank.
    const TGdipBitmap::TPixels pixels(*picture);
    // Alpha stays between 128 and 255, so no pixel vanishes. The colours may wrap: at x 95 with
    // seed 5 the second channel is 190 + 200 = 390, stored as 134.
    for (int y = 0; pixels.Locked() && y < size; ++y)
      for (int x = 0; x < size; ++x)
        pixels.Row(y)[x] = ComposeArgb(
            static_cast<uint8_t>(128 + (x * 5 + y) % 128), static_cast<uint8_t>(x * 2 + seed * 40),
            static_cast<uint8_t>(y * 2), static_cast<uint8_t>((x ^ y) * 3 + seed));
  }
  return picture;
}

// Where two surfaces of one size first differ, or -1 when they are equal.
int64_t FirstDifference(const TGdipDIB& a, const TGdipDIB& b) {
  // A pixel takes four bytes. The size of the first surface bounds the walk through both, so they
  // must be equally large.
  const int64_t pixels = a.DataSize() / 4;
  for (int64_t i = 0; i < pixels; ++i)
    if (a.Bits()[i] != b.Bits()[i])
      return i;
  return -1;
}

// Returns -1 when the column is blank from top to bottom.
int TopDrawnRow(const TGdipDIB& surface, int x) {
  for (int y = 0; y < surface.Height(); ++y)
    if (PixelOf(surface, x, y) != 0)
      return y;
  return -1;
}

// A dock of plain coloured icons on the shipped skin, flat, without
// magnification, fully opaque.
class DockRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running, so no test paints with a skin that
    // did not load.
    ASSERT_TRUE(skin_.Load(DistFolder() + "Skins\\Default.kdsk", folder_.Utf8() + "Current\\"));
    options_.LargeIconSize = kLarge;
    options_.ConfiguredIconSize = kIcon;
    options_.BorderIcon = kBorder;
    options_.PanelOpacity = 255;
    options_.ReflectionOpacity = 255;
    state_.IconSize = kIcon;
    renderer_.Resize(kWidth, kHeight);
  }

  TDock* AddIcon(Argb color) {
    TDock* item = items_.AppendItem(ItemKind::Normal);
    item->Image = SolidPicture(128, 128, color);
    return item;
  }

  // Stores the panel's place in the state, where Slot takes it from. Call it again after items are
  // added or removed, or slots are computed from the old place.
  void LayOut() {
    const DockLayout layout = ComputeLayout(items_, MakeLayoutInput(context_));
    state_.PanelLeft = layout.PanelLeft;
    state_.PanelWidth = layout.PanelWidth;
  }

  void Paint() {
    LayOut();
    renderer_.RebuildAll();
    renderer_.RepaintAll();
  }

  // Valid only once LayOut has run for the present items, since it relies on the stored panel
  // position.
  Rect Slot(const TDock& item) const {
    return ItemRect(item, items_, MakeLayoutInput(context_), state_.PanelLeft);
  }

  uint32_t At(int x, int y) const { return PixelOf(renderer_.IconSurface, x, y); }

  // The order of the members matters. GDI+ starts before the members that hold pictures and, as
  // members are destroyed in reverse, ends after them. The context refers to the four members
  // above it, and the renderer is built from the context.
  TGdiplusSession gdiplus_;
  TempFolder folder_{L"render"};
  TSkinLoader skin_;
  TDockList items_;
  DockOptions options_;
  DockState state_;
  RenderContext context_{items_, options_, skin_, state_, nullptr, nullptr, kWidth, 1080};
  TDockRenderer renderer_{context_};
};

TEST_F(DockRendererTest, OnlyTheThreeDimensionalDockHasShadowMirrorAndLowPanel) {
  // Opaque panel pieces, so that the panel's top edge is its first row.
  for (SkinElement piece :
       {SkinElement::LeftBorder, SkinElement::MiddleBorder, SkinElement::RightBorder}) {
    // The replacement keeps the size of the skin's own piece, so only its opacity and colour
    // change and the layout stays the same.
    TGdipBitmap& picture = skin_.Images[SkinElementIndex(piece)];
    picture = std::move(*SolidPicture(picture.Width(), picture.Height(), kWhite));
  }
  struct Case {
    bool dock3d;
    int panelHeight;
  };
  // The flat panel is 48 + 16 = 64 rows high and starts at row 219 - 64 = 155; the 3D one is 40
  // high and starts at row 179.
  for (const Case& c : {Case{false, kIcon + 16}, Case{true, 40}}) {
    SCOPED_TRACE(c.dock3d ? "3D" : "flat");
    options_.Dock3D = c.dock3d;
    // Switched on in both cases, so a missing shadow on the flat dock is due to Dock3D alone.
    options_.ShowIconShadow = true;
    items_.FreeAllItems();
    TDock* icon = AddIcon(kRed);
    Paint();
    renderer_.DrawPanel(PanelPush::Later);
    const Rect slot = Slot(*icon);
    const int x = (slot.Left + slot.Right) / 2;
    EXPECT_TRUE(Near(At(x, (slot.Top + slot.Bottom) / 2), kRed));
    EXPECT_EQ(AnyDrawn(renderer_.IconSurface, slot.Left, slot.Right, slot.Bottom, kHeight),
              c.dock3d)
        << "the mirror below the icon";
    // Row 1 of the prepared picture lies above the icon itself, so something is drawn there only
    // when a shadow is part of the picture.
    EXPECT_EQ(PixelOf(*icon->DisplayImage, kIcon / 2, 1) != 0, c.dock3d)
        << "the shadow above the icon in its picture";
    EXPECT_EQ(TopDrawnRow(renderer_.PanelSurface, x), kHeight - c.panelHeight);
  }
}

TEST_F(DockRendererTest, AnItemWithoutAPictureKeepsABlankSlotOfItsWidth) {
  AddIcon(kRed);
  TDock* blank = items_.AppendItem(ItemKind::Normal);
  TDock* last = AddIcon(kBlue);
  Paint();
  const Rect gap = Slot(*blank);
  const Rect next = Slot(*last);
  // The slot is 48 + 4 = 52 wide although there is no picture, and the next one follows without a
  // gap.
  ASSERT_EQ(gap.Width(), kIcon + kBorder);
  ASSERT_EQ(next.Left, gap.Right);
  EXPECT_FALSE(AnyDrawn(renderer_.IconSurface, gap.Left, gap.Right, 0, kHeight));
  const int row = (next.Top + next.Bottom) / 2;
  // Half the border, 2 pixels, lies on each side of the picture. The column just before it must be
  // blank, while columns just inside both ends must show the icon.
  const int pictureLeft = next.Left + kBorder / 2;
  EXPECT_EQ(At(pictureLeft - 1, row), 0u);
  EXPECT_TRUE(Near(At(pictureLeft + 1, row), kBlue));
  EXPECT_TRUE(Near(At(next.Right - kBorder / 2 - 2, row), kBlue));
}

TEST_F(DockRendererTest, TheCarriedItemsSlotStaysEmptyUntilItIsPutDown) {
  TDock* carried = AddIcon(kRed);
  AddIcon(kBlue);
  const TDock* inHand = carried;
  // The hook captures the variable by reference, so clearing inHand below changes its answer
  // without installing a new hook.
  renderer_.Hooks.CarriedItem = [&inHand] { return inHand; };
  Paint();
  const Rect slot = Slot(*carried);
  EXPECT_FALSE(AnyDrawn(renderer_.IconSurface, slot.Left, slot.Right, 0, kHeight));
  inHand = nullptr;
  // Redraws this one slot only: putting the item down needs no full repaint.
  renderer_.DrawItem(carried);
  EXPECT_TRUE(Near(At((slot.Left + slot.Right) / 2, (slot.Top + slot.Bottom) / 2), kRed));
}

TEST_F(DockRendererTest, PressedAndMenuItemsAreDrawnAtHalfBrightnessMirrorIncluded) {
  options_.Dock3D = true;
  // Without blur a mirror row keeps the icon's colour clear enough to compare its brightness.
  options_.IconMirrorBlurValue = 0;
  TDock* icon = AddIcon(RgbToArgb(200, 100, 50));
  Paint();
  const Rect slot = Slot(*icon);
  const int x = (slot.Left + slot.Right) / 2;
  // Draws the item anew before each reading, so a change to the references or the launch list
  // shows in the very next value. Channel 2 is red.
  auto redOf = [&](int y) {
    renderer_.DrawItem(icon);
    return Channel(At(x, y), 2);
  };
  const int iconRow = (slot.Top + slot.Bottom) / 2;
  const int mirrorRow = slot.Bottom + 3;
  const int iconRed = redOf(iconRow);
  const int mirrorRed = redOf(mirrorRow);
  ASSERT_NEAR(iconRed, 200, 2);
  ASSERT_GT(mirrorRed, 100);

  // The member pointer selects which item reference a case sets, so that one loop covers both
  // pressing and an open menu.
  struct Case {
    const char* name;
    TDock* ItemRefs::*ref;
    bool launching;
    double brightness;
  };
  const Case cases[] = {
      {"pressed", &ItemRefs::PressedItem, false, 0.5},
      {"menu open", &ItemRefs::MenuTarget, false, 0.5},
      {"pressed while launching", &ItemRefs::PressedItem, true, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // References and launches are cleared for each case, otherwise the pressed item would still
    // dim the icon in the menu case.
    items_.Refs = ItemRefs();
    items_.Refs.*c.ref = icon;
    items_.LaunchList.Clear();
    if (c.launching)
      items_.LaunchList.StartLaunchFeedback(*icon);
    // An icon red of 200 must fall to about 100 when pressed, but stay at 200 while the item is
    // launching.
    EXPECT_NEAR(redOf(iconRow), iconRed * c.brightness, 2);
    EXPECT_NEAR(redOf(mirrorRow), mirrorRed * c.brightness, 2);
  }
}

TEST_F(DockRendererTest, CaptionBubblePointsAtTheMiddleOfItsItemAndEmptyOnesAreNotDrawn) {
  for (const char* caption : {"", "Calculator"}) {
    SCOPED_TRACE(caption);
    const bool shown = *caption != '\0';
    items_.FreeAllItems();
    AddIcon(kRed);
    TDock* hovered = AddIcon(kBlue);
    AddIcon(kGreen);
    hovered->Caption = caption;
    items_.Refs.HoverItem = hovered;
    Paint();
    const Rect slot = Slot(*hovered);
    EXPECT_EQ(state_.CaptionShown, shown);
    // Only the caption bubble draws above the slots of this flat dock, so any pixel there means
    // that a bubble is shown.
    EXPECT_EQ(AnyDrawn(renderer_.IconSurface, 0, kWidth, 0, slot.Top), shown);
    if (!shown)
      continue;

    const RECT bubble = renderer_.CaptionRect();
    // 219 - (48 + 18) = 153 is the first row below the bubble.
    EXPECT_EQ(bubble.bottom, kHeight - (kIcon + 18));
    // Searches upwards from the last row for the lowest one with a drawn pixel, the tip of the
    // pointer. It may lie at most two rows above the last.
    int tipRow = bubble.bottom - 1;
    while (tipRow > bubble.top &&
           !AnyDrawn(renderer_.IconSurface, bubble.left, bubble.right, tipRow, tipRow + 1))
      --tipRow;
    EXPECT_GE(tipRow, bubble.bottom - 3);
    // The tip's middle is the average of its columns weighted by alpha, so that soft edges count
    // in part. Half a pixel is added to take each column at its centre: columns 10 and 11, equally
    // opaque, give 11.0.
    double weight = 0;
    double sum = 0;
    for (int x = bubble.left; x < bubble.right; ++x) {
      const int alpha = Channel(At(x, tipRow), 3);
      weight += alpha;
      sum += alpha * (x + 0.5);
    }
    EXPECT_NEAR(sum / weight, (slot.Left + slot.Right) / 2.0, 1.0);

    // Clearing the hovered item must not just reset the flag: the next DrawCaption also has to
    // wipe the bubble from the surface.
    items_.Refs.HoverItem = nullptr;
    renderer_.DrawCaption();
    EXPECT_FALSE(state_.CaptionShown);
    EXPECT_FALSE(AnyDrawn(renderer_.IconSurface, 0, kWidth, 0, slot.Top)) << "erased";
  }
}

TEST_F(DockRendererTest, ACaptionChangedAfterComposingIsDrawnAnew) {
  TDock* hovered = AddIcon(kBlue);
  hovered->Caption = "Go";
  items_.Refs.HoverItem = hovered;
  Paint();
  const RECT composed = renderer_.CaptionRect();
  // No other call announces the new text, so DrawCaption must notice by itself that the bubble it
  // composed for "Go" no longer fits.
  hovered->Caption = "A caption several times longer";
  renderer_.DrawCaption();
  const RECT changed = renderer_.CaptionRect();
  EXPECT_GT(changed.right - changed.left, 2 * (composed.right - composed.left));
  // Looks left of where the old bubble began, which proves that pixels were drawn there and not
  // only the rectangle widened.
  EXPECT_TRUE(
      AnyDrawn(renderer_.IconSurface, changed.left, composed.left, changed.top, changed.bottom));
}

TEST_F(DockRendererTest, TheMiddlePieceIsRepeatedWhenTiledAndStretchedOtherwise) {
  const Argb stripes[] = {kRed, kGreen, kBlue, kWhite};
  skin_.Images[SkinElementIndex(SkinElement::MiddleBorder)] = test::StripedPicture(stripes, 8);
  for (int i = 0; i < 6; ++i)
    AddIcon(kRed);
  LayOut();
  const int left = state_.PanelLeft + skin_.GetImage(SkinElement::LeftBorder).Width();
  const int right =
      state_.PanelLeft + state_.PanelWidth - skin_.GetImage(SkinElement::RightBorder).Width();
  const int row = kHeight - 20;

  skin_.TileMiddle = true;
  renderer_.DrawPanel(PanelPush::Later);
  // The piece repeats every four columns, so each pixel must equal the one four further on, up to
  // the right border.
  for (int x = left; x + 4 < right; ++x)
    ASSERT_EQ(PixelOf(renderer_.PanelSurface, x, row), PixelOf(renderer_.PanelSurface, x + 4, row))
        << x;
  int whites = 0;
  for (int x = left; x < right; ++x)
    whites += Near(PixelOf(renderer_.PanelSurface, x, row), kWhite, 5) ? 1 : 0;
  // Each whole copy has one white column, its last, and a cut copy ends before reaching it. A span
  // of 26 would hold 6 whites, with the red and green columns of a seventh copy after them.
  EXPECT_EQ(whites, (right - left) / 4) << "whole copies, then a cut one";

  skin_.TileMiddle = false;
  renderer_.DrawPanel(PanelPush::Later);
  auto pixel = [&](int x) { return PixelOf(renderer_.PanelSurface, x, row); };
  int repeats = 0;
  for (int x = left; x + 4 < right; ++x)
    repeats += pixel(x) == pixel(x + 4) ? 1 : 0;
  EXPECT_LT(repeats, (right - left) / 2) << "one piece drawn across";
  EXPECT_TRUE(Near(pixel(left + 1), kRed));
  // The last column of the piece is left out, so the right end stays blue
  // where a whole piece would have turned white.
  const uint32_t nearEnd = pixel(left + (right - left) * 4 / 5);
  // Channel 0 is blue and channel 2 red. In white they are equal, so a clear surplus of blue shows
  // that the white column has not been blended in.
  EXPECT_GT(Channel(nearEnd, 0) - Channel(nearEnd, 2), 60);
}

TEST_F(DockRendererTest, AClosedStackPilesFourEntriesWithTheFirstInFront) {
  TDock* stack = items_.AppendItem(ItemKind::Normal);
  stack->IsStack = true;
  // Depth differs from the width, so swapping the two would show in the heights checked below.
  const int depth = kIcon + 3;
  // Five entries for a pile of four: magenta, the fifth, has no band below.
  for (Argb color : {kRed, kGreen, kBlue, kYellow, kMagenta}) {
    stack->StackItems.emplace_back();
    stack->StackItems.back().Image = SolidPicture(kIcon, depth, color);
  }
  BitmapPtr pile = ComposePile(*stack, kIcon, depth);
  ASSERT_EQ(pile->Height(), depth + 10);
  // Back to front the entries stand 0, 3, 7 and 10 rows down.
  const struct {
    int top;
    int bottom;
    Argb color;
  } bands[] = {{0, 3, kYellow}, {3, 7, kBlue}, {7, 10, kGreen}, {10, depth + 10, kRed}};
  for (const auto& band : bands)
    for (int y = band.top; y < band.bottom; ++y)
      EXPECT_TRUE(Near(PixelOf(*pile, kIcon / 2, y), band.color, 8)) << "row " << y;

  renderer_.PrepareItem(stack, SlotDraw::Later);
  EXPECT_EQ(stack->DisplayImage->Height(), depth + 10);
  // Row 51 belongs to the front entry, which covers rows 10 to 60 of the 61.
  EXPECT_TRUE(Near(PixelOf(*stack->DisplayImage, kIcon / 2, depth), kRed));
  // Opening the stack changes nothing until the item is prepared again; then the 10 rows added by
  // the pile are gone.
  stack->StackOpen = true;
  renderer_.PrepareItem(stack, SlotDraw::Later);
  EXPECT_EQ(stack->DisplayImage->Height(), depth) << "an open stack shows its skin picture";
}

// A pointer move lays most slots down from what they showed before; what it
// draws must be what a renderer that never drew before draws for the same
// state, whatever states came in between.
TEST_F(DockRendererTest, KeptSlotsDrawWhatAFreshRendererDraws) {
  options_.EnableMagnification = true;
  options_.Dock3D = true;
  options_.ShowIconShadow = true;
  options_.ReflectionOpacity = 120;
  options_.IconMirrorBlurValue = 50;
  std::vector<TDock*> icons;
  for (int i = 0; i < 6; ++i) {
    TDock* icon = items_.AppendItem(ItemKind::Normal);
    icon->Image = PatternedPicture(96, i);
    icon->Caption = "Icon " + std::to_string(i);
    icon->IsRunning = i % 2 == 0;
    icons.push_back(icon);
    if (i == 3)
      items_.AppendItem(ItemKind::Break);
  }
  Paint();
  // The cases shift the panel relative to this place, so it is kept before any of them moves it.
  const int centredLeft = state_.PanelLeft;

  struct Case {
    const char* name;
    int hover;
    double fraction;
    int pressed = -1;
    int launchRise = 0;
    int panelLeft = 0;  // from the centred place
    uint8_t captionAlpha = 255;
  };
  // The order counts, because one renderer goes through all the states and carries over what it
  // kept. The first state returns after others to catch slots that were kept wrongly.
  const Case cases[] = {
      {"hover, middle", 2, 0.5},
      {"hover, neighbours resized", 2, 0.8},
      {"next icon", 3, 0.1},
      {"back to the first state", 2, 0.5},
      {"pressed", 2, 0.5, 2},
      {"released", 2, 0.5},
      {"launched icon risen", 4, 0.3, -1, 8},
      {"first icon partly off the window", 0, 0.5, -1, 0, -centredLeft - 40},
      {"last icon partly off the window", 5, 0.5, -1, 0, kWidth - centredLeft - 200},
      {"caption fading", 1, 0.6, -1, 0, 0, 128},
      {"back to the first state again", 2, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    items_.Refs = ItemRefs();
    items_.LaunchList.Clear();
    items_.Refs.HoverItem = icons[c.hover];
    state_.HoverFraction = c.fraction;
    if (c.pressed >= 0)
      items_.Refs.PressedItem = icons[c.pressed];
    if (c.launchRise > 0) {
      items_.LaunchList.StartLaunchFeedback(*icons[c.hover]);
      items_.LaunchList.Find(*icons[c.hover])->Offset = c.launchRise;
    }
    // The shifts cancel the centred place: the first icon's case puts the panel at -40, the last
    // icon's at 640 - 200 = 440.
    state_.PanelLeft = centredLeft + c.panelLeft;
    state_.CaptionAlpha = c.captionAlpha;

    renderer_.RepaintNeighbours(icons[c.hover]);
    renderer_.RepaintAll();
    // Shares the context, so it sees the same items, options and state, but it has no earlier
    // slots to lay down. It is made anew for each case.
    TDockRenderer fresh(context_);
    fresh.Resize(kWidth, kHeight);
    fresh.RepaintAll();
    const int64_t at = FirstDifference(renderer_.IconSurface, fresh.IconSurface);
    // The surface is one run of 640-pixel rows, stored bottom row first: index 1290 means x 10 in
    // row 2 from the bottom.
    EXPECT_EQ(at, -1) << "first different pixel at x " << at % kWidth << ", row from the bottom "
                      << at / kWidth;
  }
}

TEST_F(DockRendererTest, ANewPictureOfTheSameSizeShowsAtOnce) {
  options_.EnableMagnification = true;
  AddIcon(kRed);
  TDock* icon = AddIcon(kGreen);
  AddIcon(kRed);
  items_.Refs.HoverItem = icon;
  Paint();
  const Rect slot = Slot(*icon);
  const int x = (slot.Left + slot.Right) / 2;
  const int y = (slot.Top + slot.Bottom) / 2;
  ASSERT_TRUE(Near(At(x, y), kGreen));
  // The new picture has the old one's size, so a kept slot judged by size alone would still show
  // green.
  icon->Image = SolidPicture(128, 128, kBlue);
  renderer_.PrepareItem(icon, SlotDraw::Now);
  EXPECT_TRUE(Near(At(x, y), kBlue));
}

TEST_F(DockRendererTest, IconsReachALayeredWindowWholeThenInParts) {
  TDock* icon = AddIcon(kRed);
  LayOut();
  renderer_.RebuildAll();
  // The same steps run on a layered and a plain window. CommitIcons must report success for the
  // first and false for the second.
  for (DWORD exStyle : {DWORD{WS_EX_LAYERED}, DWORD{0}}) {
    const bool layered = exStyle != 0;
    SCOPED_TRACE(layered ? "layered" : "plain");
    UniqueWindow window(::CreateWindowExW(exStyle | WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP, 0,
                                          0, kWidth, kHeight, nullptr, nullptr, nullptr, nullptr));
    ASSERT_TRUE(window);
    context_.DockWindow = window.get();
    renderer_.DrawAll();
    EXPECT_EQ(renderer_.CommitIcons(), layered) << "whole";
    // One item drawn after a full commit leaves only a part changed, so the second commit takes
    // the partial path.
    renderer_.DrawItem(icon);
    EXPECT_EQ(renderer_.CommitIcons(), layered) << "the changed part";
  }
}

TEST(DirtyRect, CollectsWhatWasDrawnWithinTheSurfaceAndStartsOver) {
  const RECT bounds{0, 0, 100, 50};
  DirtyRect dirty;
  EXPECT_TRUE(dirty.Empty());
  dirty.Add(RECT{10, 10, 10, 40});
  EXPECT_TRUE(dirty.Empty()) << "an empty rectangle";
  dirty.Add(RECT{-5, 10, 20, 20});
  dirty.Add(RECT{60, 30, 120, 60});
  // The two rectangles join to {-5, 10, 120, 60}, including the gap between them, and are cut to
  // the bounds. Taking the result also empties the collector, as checked next.
  RECT taken = dirty.Take(bounds);
  const RECT expected{0, 10, 100, 50};
  EXPECT_TRUE(::EqualRect(&taken, &expected));
  EXPECT_TRUE(dirty.Empty());
  dirty.Add(RECT{1, 1, 2, 2});
  // AddAll outweighs the small rectangle added before it: the whole bounds come back.
  dirty.AddAll();
  taken = dirty.Take(bounds);
  EXPECT_TRUE(::EqualRect(&taken, &bounds));
}

struct ScaleCase {
  const char* name;
  std::vector<uint32_t> source;  // one row, premultiplied
  // Where the source is laid in the target. It may reach beyond the target's edges, and its width
  // against the source's sets the scale.
  RECT box;
  uint8_t alpha;
  float brightness;
  uint32_t background;
  std::vector<uint32_t> expected;  // the three pixels of the target row
};

TEST(PixelScaler, ScalesBlendsAndClipsPremultipliedPixels) {
  const uint32_t a = 0xFF102030;
  const uint32_t b = 0xFFC08040;
  // With the box at -1, the first pixel falls outside and the second lands in column 0. In the
  // last case the new pixel covers about half: alpha is 0x80 + 0x40 = 0xC0, red stays 0x80 and the
  // green beneath drops from 0x80 to 0x40.
  const ScaleCase cases[] = {
      {"copies unscaled", {a, b}, {0, 0, 2, 1}, 255, 1.0f, 0, {a, b, 0}},
      {"enlarges one pixel", {b}, {0, 0, 3, 1}, 255, 1.0f, 0, {b, b, b}},
      {"shrinks two equal pixels into one", {a, a}, {1, 0, 2, 1}, 255, 1.0f, 0, {0, a, 0}},
      {"white stays white, shrunk or enlarged",
       {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF},
       {0, 0, 2, 1},
       255,
       1.0f,
       0,
       {0xFFFFFFFF, 0xFFFFFFFF, 0}},
      {"leaves out what lies left of the target", {a, b}, {-1, 0, 1, 1}, 255, 1.0f, 0, {b, 0, 0}},
      {"half opacity over black",
       {0xFFFFFFFF},
       {0, 0, 1, 1},
       128,
       1.0f,
       0xFF000000,
       {0xFF808080, 0xFF000000, 0xFF000000}},
      {"half brightness keeps alpha", {0xFFC86432}, {0, 0, 1, 1}, 255, 0.5f, 0, {0xFF643219, 0, 0}},
      {"transparent keeps what is there",
       {0},
       {0, 0, 3, 1},
       255,
       1.0f,
       0xFF123456,
       {0xFF123456, 0xFF123456, 0xFF123456}},
      {"translucent over translucent",
       {0x80800000},
       {0, 0, 1, 1},
       255,
       1.0f,
       0x80008000,
       {0xC0804000, 0x80008000, 0x80008000}},
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint32_t> source = c.source;
    // The target starts filled with the background, so pixels outside the box also prove that they
    // were left alone.
    std::vector<uint32_t> target(3, c.background);
    const PixelView from{source.data(), static_cast<int>(source.size()), 1, 0};
    const PixelView to{target.data(), 3, 1, 3};
    ScaleOver(from, to, c.box, c.alpha, c.brightness);
    for (size_t x = 0; x < target.size(); ++x)
      for (int channel = 0; channel < 4; ++channel)
        EXPECT_NEAR(Channel(target[x], channel), Channel(c.expected[x], channel), 1)
            << "pixel " << x << " channel " << channel;
  }
}

}  // namespace
}  // namespace qv::win
