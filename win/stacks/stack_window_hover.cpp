// The grid's hover highlight: a rounded, shaded plate that fades in under
// the entry the pointer rests on and glides to the next one.
#include <utility>
#include <vector>

#include "core/stacks/grid_layout.h"
#include "win/graphics/gdip_owners.h"
#include "win/stacks/stack_window.h"

namespace qv {
namespace {

using namespace Gdiplus::DllExports;

constexpr UINT kHotMoveMs = 10;
constexpr UINT kHotShowMs = 30;
// Fading in from level 0 takes five ticks of 30 ms to reach 5; a sixth finds the top level and
// stops the timer.
constexpr int32_t kHotLevels = 5;
// The step counts from 8 down to 0 inclusive, so a glide draws nine frames before the tick that
// sees -1 ends it.
constexpr int32_t kGlideFrames = 8;

void DeleteLineBrush(Gdiplus::GpLineGradient* brush) {
  GdipDeleteBrush(brush);
}
using LineBrushOwner = win::GdipOwner<Gdiplus::GpLineGradient, DeleteLineBrush>;

RECT ToRECT(const Rect& r) {
  return RECT{r.Left, r.Top, r.Right, r.Bottom};
}

// The arcs run clockwise and GDI+ joins them with straight sides. Subtracting 16 for an arc 15
// wide keeps the outline inside the rectangle: with Right at 100 the arc spans 84 to 99. The
// result is empty if the path can't be made, which the caller checks.
win::GdipPathOwner PlatePath(const Rect& r) {
  Gdiplus::GpStatus status = Gdiplus::Ok;
  auto path = win::MakeGdip<win::GdipPathOwner>(status, GdipCreatePath, Gdiplus::FillModeAlternate);
  if (!path)
    return path;
  GdipAddPathArcI(path.get(), r.Left, r.Top, 15, 15, 180, 90);
  GdipAddPathArcI(path.get(), r.Right - 16, r.Top, 15, 15, 270, 90);
  GdipAddPathArcI(path.get(), r.Right - 16, r.Bottom - 16, 15, 15, 0, 90);
  GdipAddPathArcI(path.get(), r.Left, r.Bottom - 16, 15, 15, 90, 90);
  GdipClosePathFigure(path.get());
  return path;
}

}  // namespace

void TfrmStack::FollowHover(TStack* entry) {
  if (!setup_.EnableHoverItem || view_ != StackView::Grid || entry == refs_.HotEntry)
    return;
  // HotEntry stays set until a fade-out has finished, so reaching another entry during the fade
  // also glides, at full level.
  if (entry != nullptr && refs_.HotEntry != nullptr) {
    hotLevel_ = kHotLevels;
    StopTimers(StackEntryTimer::HotMove | StackEntryTimer::HotShow);
    // Starts from where the plate is now, so a change of entry in mid-glide doesn't make it jump.
    hotFrom_ = hotRect_;
    hotTo_ = EntryRect(IndexOf(entry));
    hotMoveStep_ = kGlideFrames;
    refs_.HotEntry = entry;
    ::SetTimer(Handle(), TimerHotStackMove, kHotMoveMs, nullptr);
  } else if (entry != nullptr) {
    hotRect_ = hotFrom_ = hotTo_ = EntryRect(IndexOf(entry));
    refs_.HotEntry = entry;
    hotFadingOut_ = false;
    hotLevel_ = 0;
    hotShowRunning_ = true;
    ::SetTimer(Handle(), TimerHotStackShow, kHotShowMs, nullptr);
  } else if (!hotShowRunning_) {
    hotFadingOut_ = true;
    hotLevel_ = kHotLevels;
    hotShowRunning_ = true;
    ::SetTimer(Handle(), TimerHotStackShow, kHotShowMs, nullptr);
  }
}

// The fill also wipes the parts of entries under the plate, so each entry that meets it is drawn
// again.
void TfrmStack::EraseHover() {
  Surface.FillPixels(ToRECT(hotRect_), PanelColour());
  int32_t index = 0;
  for (TStack& entry : dock_.StackItems) {
    if (RectsMeet(EntryRect(index), hotRect_))
      DrawEntry(entry, index, true);
    ++index;
  }
}

void TfrmStack::OnHotMoveTick() {
  if (Busy() || refs_.HotEntry == nullptr || hotMoveStep_ < 0) {
    ::KillTimer(Handle(), TimerHotStackMove);
    hotFrom_ = hotTo_;
    hotMoveStep_ = kGlideFrames;
    return;
  }
  // Must run before hotRect_ is replaced, or the plate's old place would stay on the surface.
  EraseHover();
  hotRect_ = GridHoverGlide(hotFrom_, hotTo_, hotMoveStep_, grid_.CellSize);
  DrawHoverHighlight();
  Present();
  --hotMoveStep_;
}

void TfrmStack::OnHotShowTick() {
  if (Busy()) {
    StopTimers(StackEntryTimer::HotShow);
    return;
  }
  Surface.FillPixels(ToRECT(hotRect_), PanelColour());
  if (!hotFadingOut_) {
    if (hotLevel_ >= kHotLevels)
      StopTimers(StackEntryTimer::HotShow);
    else
      ++hotLevel_;
  } else if (hotLevel_ > 0) {
    --hotLevel_;
  } else {
    // Reached one tick after level 0 was drawn; only now does the entry stop counting as
    // highlighted.
    refs_.HotEntry = nullptr;
    StopTimers(StackEntryTimer::HotShow);
  }
  DrawHoverHighlight();
  Present();
}

// Works in layers: clear the cells the plate touches, draw the plate, then draw their entries over
// it without erasing. In mid-glide the plate can touch several cells. The entries are redrawn even
// when the path or brush could not be made, since their cells are already cleared.
void TfrmStack::DrawHoverHighlight() {
  int32_t index = 0;
  std::vector<std::pair<TStack*, int32_t>> under;
  for (TStack& entry : dock_.StackItems) {
    const Rect r = EntryRect(index);
    if (RectsMeet(r, hotRect_)) {
      Surface.FillPixels(ToRECT(r), PanelColour());
      under.emplace_back(&entry, index);
    }
    ++index;
  }
  const uint8_t o = GridHoverOpacity(setup_.HoverAlpha, hotLevel_);
  // Rows 0 and 1 are the gradient's top and bottom colours, row 2 the outline.
  const auto& c = setup_.HoverRgb;
  win::GdipPathOwner path = PlatePath(hotRect_);
  const Gdiplus::RectF band(static_cast<float>(hotRect_.Left), static_cast<float>(hotRect_.Top),
                            static_cast<float>(hotRect_.Width()),
                            static_cast<float>(hotRect_.Height()));
  Gdiplus::GpLineGradient* raw = nullptr;
  GdipCreateLineBrushFromRect(
      &band, ComposeArgb(o, c[0][0], c[0][1], c[0][2]), ComposeArgb(o, c[1][0], c[1][1], c[1][2]),
      Gdiplus::LinearGradientModeVertical, Gdiplus::WrapModeTileFlipXY, &raw);
  LineBrushOwner brush(raw);
  if (path && brush) {
    Surface.SetRotation(0, 0, 0);
    GdipFillPath(Surface.Graphics(), brush.get(), path.get());
    Surface.SetPen(ComposeArgb(o, c[2][0], c[2][1], c[2][2]), 1);
    GdipDrawPath(Surface.Graphics(), Surface.Pen(), path.get());
  }
  for (const auto& [entry, i] : under)
    DrawEntry(*entry, i, false);
}

void TfrmStack::EndHover() {
  // A fade-out already running is left to finish; restarting it would jump the plate back to full
  // level.
  if (refs_.HotEntry != nullptr && !(hotFadingOut_ && hotShowRunning_)) {
    hotFadingOut_ = true;
    hotLevel_ = kHotLevels;
    hotShowRunning_ = true;
    ::SetTimer(Handle(), TimerHotStackShow, kHotShowMs, nullptr);
  }
  // Cleared so that coming back to the same entry counts as a change in FollowCaption and starts
  // the wait again.
  refs_.CaptionEntry = nullptr;
  HideHoverCaption();
}

}  // namespace qv
