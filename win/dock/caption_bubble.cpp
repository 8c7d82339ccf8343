#include "win/dock/caption_bubble.h"

#include "win/common/utf.h"
#include "win/dock/picture_ops.h"
#include "win/shell/fit.h"

namespace qv::win {
namespace {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

constexpr Argb kBubbleFill = ComposeArgb(180, 0, 0, 0);
constexpr Argb kCaptionText = ComposeArgb(255, 224, 224, 224);
constexpr int kCornerBox = 15;
constexpr int kTipWidth = 12;
constexpr int kTipHeight = 6;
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
  GdipAddPathArcI(p, 0, 0, kCornerBox, kCornerBox, 180, 90);
  GdipAddPathArcI(p, w - 16, 0, kCornerBox, kCornerBox, 270, 90);
  GdipAddPathArcI(p, w - 16, h - 21, kCornerBox, kCornerBox, 0, 90);
  GdipAddPathArcI(p, 0, h - 21, kCornerBox, kCornerBox, 90, 90);
  GdipClosePathFigure(p);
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

const TGdipDIB& TCaptionBubble::For(std::string_view caption, TGdipDIB& measure) {
  // No bubble is wider than the dock, so only the start of a caption can
  // ever show: the rest is never converted, measured or kept.
  const auto limit = static_cast<float>(measure.Width() - kTextPadding);
  caption = FittingPrefix(caption, limit);
  if (drawn_ && caption == caption_)
    return picture_;
  caption_ = caption;
  drawn_ = true;
  SetCaptionFont(measure);
  shown_ = FitCaption(caption_, limit, measure);
  Draw(measure.MeasureText(shown_));
  return picture_;
}

void TCaptionBubble::Draw(SIZE text) {
  const int w = text.cx + kTextPadding;
  const int h = text.cy + 12;
  picture_.SetSize(w, h);
  picture_.Clear();
  GpGraphics* graphics = picture_.Graphics();
  // Grey-scale smoothing: sub-pixel text needs an opaque background.
  GdipSetTextRenderingHint(graphics, TextRenderingHintAntiAliasGridFit);
  const GdipPathOwner outline = BubbleOutline(w, h);
  picture_.SetBrushColor(kBubbleFill);
  GdipFillPath(graphics, picture_.Brush(), outline.get());
  SetCaptionFont(picture_);
  picture_.SetBrushColor(kCaptionText);
  picture_.DrawText(RECT{0, 0, w, h - 5}, shown_);
}

}  // namespace qv::win
