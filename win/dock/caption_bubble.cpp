/*
 * Draws caption bubbles and keeps them by text, so a repeated hover costs only a lookup. For cuts
 * the caption to what could fit and looks for a kept picture; failing that, it measures the text
 * on the caller's surface, draws the bubble on canvas_ and copies the pixels out. The view it
 * returns points into the kept picture, so it must be used before pictures are dropped, by For
 * itself or by KeepOnly.
 */
#include "win/dock/caption_bubble.h"

#include <algorithm>

#include "win/common/utf.h"
#include "win/dock/picture_ops.h"
#include "win/graphics/fit.h"

namespace qv::win {
namespace {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

constexpr Argb kBubbleFill = ComposeArgb(180, 0, 0, 0);
constexpr Argb kCaptionText = ComposeArgb(255, 224, 224, 224);
constexpr int kCornerBox = 15;
constexpr int kTipWidth = 12;
constexpr int kTipHeight = 6;
// Reaching this number empties the whole store before the next picture is added, so it never holds
// more.
constexpr size_t kMostPictures = 128;
constexpr int kTextPadding = 20;

void SetCaptionFont(TGdipDIB& dib) {
  dib.SetFont("arial", 8, FontStyleBold);
  dib.SetTextAlign(StringAlignmentCenter, StringAlignmentCenter);
}

// Four quarter circles joined into a rounded box over all but the bottom
// six rows, and below it the tip, centred.
GdipPathOwner BubbleOutline(int w, int h) {
  GpStatus status = Ok;
  auto path = MakeGdip<GdipPathOwner>(status, GdipCreatePath, FillModeAlternate);
  if (!path)
    return path;
  GpPath* p = path.get();
  // GDI+ joins each arc to the one before it with a straight line, so the four arcs also give the
  // box its sides.
  GdipAddPathArcI(p, 0, 0, kCornerBox, kCornerBox, 180, 90);
  GdipAddPathArcI(p, w - 16, 0, kCornerBox, kCornerBox, 270, 90);
  // The box ends where the tip begins: h - 21 + 15 = h - 6. On the right it ends at w - 16 + 15 =
  // w - 1.
  GdipAddPathArcI(p, w - 16, h - 21, kCornerBox, kCornerBox, 0, 90);
  GdipAddPathArcI(p, 0, h - 21, kCornerBox, kCornerBox, 90, 90);
  GdipClosePathFigure(p);
  // For w = 60, g is 24: the tip spans x 24 to 36 and comes to its point at x 30.
  const int g = (w - kTipWidth) / 2;
  const GpPoint tip[3] = {GpPoint(g, h - kTipHeight), GpPoint(g + kTipWidth, h - kTipHeight),
                          GpPoint(g + kTipWidth / 2, h)};
  GdipStartPathFigure(p);
  GdipAddPathPolygonI(p, tip, 3);
  return path;
}

std::string FitCaption(std::string_view caption, float limit, TGdipDIB& measure) {
  bool truncated = false;
  const std::wstring fitted = FitTextToWidth(
      measure.Graphics(), measure.Font(), measure.StringFormat(), Widen(caption), limit, truncated);
  return truncated ? Narrow(fitted) : std::string(caption);
}

}  // namespace

PixelView TCaptionBubble::For(std::string_view caption, TGdipDIB& measure) {
  // No bubble is wider than the dock, so only the start of a caption can
  // ever show: the rest is never converted, measured or kept.
  const auto limit = static_cast<float>(measure.Width() - kTextPadding);
  // The cut text is also the key, so captions that differ only beyond the cut share one picture.
  caption = FittingPrefix(caption, limit);
  auto kept = pictures_.find(std::string(caption));
  if (kept == pictures_.end()) {
    // A docklet may change its caption without end.
    if (pictures_.size() >= kMostPictures)
      pictures_.clear();
    SetCaptionFont(measure);
    const std::string shown = FitCaption(caption, limit, measure);
    Picture drawn = Draw(shown, measure.MeasureText(shown));
    kept = pictures_.emplace(std::string(caption), std::move(drawn)).first;
  }
  Picture& picture = kept->second;
  return PixelView{picture.Pixels.data(), picture.Width, picture.Height, picture.Width};
}

void TCaptionBubble::KeepOnly(const std::unordered_set<std::string>& captions) {
  std::erase_if(pictures_, [&](const auto& kept) { return !captions.contains(kept.first); });
}

TCaptionBubble::Picture TCaptionBubble::Draw(std::string_view caption, SIZE text) {
  Picture picture;
  picture.Width = text.cx + kTextPadding;
  // Text measured at 40 x 13 gives a 60 x 25 bubble; six of the twelve added rows belong to the
  // tip.
  picture.Height = text.cy + 12;
  const int w = picture.Width;
  const int h = picture.Height;
  canvas_.SetSize(w, h);
  canvas_.Clear();
  GpGraphics* graphics = canvas_.Graphics();
  // Grey-scale smoothing: sub-pixel text needs an opaque background.
  GdipSetTextRenderingHint(graphics, TextRenderingHintAntiAliasGridFit);
  const GdipPathOwner outline = BubbleOutline(w, h);
  canvas_.SetBrushColor(kBubbleFill);
  GdipFillPath(graphics, canvas_.Brush(), outline.get());
  SetCaptionFont(canvas_);
  canvas_.SetBrushColor(kCaptionText);
  // The lowest rows are left out so that the text is centred on the box and the tip does not pull
  // it down.
  canvas_.DrawText(RECT{0, 0, w, h - 5}, caption);
  const PixelView drawn = ViewOf(canvas_);
  // The row copy below relies on the canvas having exactly this size; otherwise a 0 x 0 picture is
  // returned.
  if (drawn.Top == nullptr || drawn.Width != w || drawn.Height != h)
    return Picture{};
  picture.Pixels.resize(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    std::copy_n(drawn.Row(y), w, &picture.Pixels[static_cast<size_t>(y) * w]);
  return picture;
}

}  // namespace qv::win
