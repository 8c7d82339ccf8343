/*
 * Shows a picture or video in a shaped window without a title bar that fades in and out. Preview
 * and HidePreview pass the wish to a fade state, whose timer ticks then set the alpha, hide the
 * window or load the content. A picture goes into shown_ while the one before it fades in fading_;
 * a video plays in a child window or as frames put into shown_. The loaders call StopPreview
 * first, so that no timer or player of the last file runs on into the next.
 */
#include "win/stacks/preview_window.h"

#include <algorithm>
#include <cmath>

#include "core/menu/popup_menu.h"
#include "core/preview/preview_geometry.h"
#include "core/skins/skin_elements.h"
#include "win/common/utf.h"
#include "win/graphics/gdip_owners.h"
#include "win/menu/popup_windows.h"
#include "win/shell/wallpaper.h"

// Last: the media headers define PlaySound as a macro.
#include "win/media/preview_frames.h"
#include "win/media/preview_video.h"
#include "win/media/video_frame.h"

namespace qv {
namespace {

using namespace Gdiplus::DllExports;

constexpr UINT kDragCaption = 0xF012;  // SC_MOVE | HTCAPTION
// At most 25 frames a second.
constexpr UINT kFrameIntervalMs = 40;

RECT ToRECT(const Rect& r) {
  return RECT{r.Left, r.Top, r.Right, r.Bottom};
}

Rect ToRect(const RECT& r) {
  return Rect{r.left, r.top, r.right, r.bottom};
}

// The decoded picture drawn at `size` with smoothing; empty when it has no
// area or memory runs out.
TGdipBitmap ScaledCopy(const TGdipBitmap& source, Size size) {
  TGdipBitmap scaled;
  if (size.Width <= 0 || size.Height <= 0)
    return scaled;
  scaled.Create(size.Width, size.Height);
  Gdiplus::GpGraphics* graphics = nullptr;
  // A bitmap that could not be made has no width. Either failure gives back an empty one, which
  // DrawFrame passes over.
  if (scaled.Width() == 0 || GdipGetImageGraphicsContext(scaled.Handle(), &graphics) != Gdiplus::Ok)
    return TGdipBitmap();
  GdipSetSmoothingMode(graphics, Gdiplus::SmoothingModeAntiAlias);
  GdipSetInterpolationMode(graphics, Gdiplus::InterpolationModeHighQualityBicubic);
  GdipDrawImageRectI(graphics, source.Handle(), 0, 0, size.Width, size.Height);
  GdipDeleteGraphics(graphics);
  return scaled;
}

// The region of every pixel the surface drew on, row by row in runs. The
// surface's memory holds its rows bottom up.
HRGN RegionOfDrawnPixels(TGdipDIB& surface) {
  // The caller owns the region that is returned, which may be null or empty.
  HRGN region = ::CreateRectRgn(0, 0, 0, 0);
  const uint32_t* bits = surface.Bits();
  if (region == nullptr || bits == nullptr)
    return region;
  for (int y = 0; y < surface.Height(); ++y) {
    // Window row 0 is the last row in memory: in a surface 100 high it starts 99 rows in.
    const uint32_t* row = bits + static_cast<size_t>(surface.Height() - 1 - y) * surface.Width();
    for (int x = 0; x < surface.Width();) {
      // The top byte is the alpha, and zero there means that nothing was drawn on the pixel.
      if ((row[x] >> 24) == 0) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < surface.Width() && (row[x] >> 24) != 0)
        ++x;
      // Right and bottom edges lie outside a region, so drawn pixels 3 to 7 have x at 8 here and
      // give the rectangle 3, y, 8, y + 1. The region takes a copy of the run, which can then be
      // deleted.
      HRGN run = ::CreateRectRgn(start, y, x, y + 1);
      ::CombineRgn(region, region, run, RGN_OR);
      ::DeleteObject(run);
    }
  }
  return region;
}

}  // namespace

TfrmPreview::TfrmPreview(PreviewServices services)
    : services_(std::move(services)),
      video_(std::make_unique<win::TPreviewVideo>()),
      frames_(std::make_unique<win::TPreviewFrames>()) {}

bool TfrmPreview::PlayingVideo() const {
  return video_->Playing() || frames_->Playing();
}

bool TfrmPreview::HasPicture() const {
  // Frames of a video also land in shown_, so its width alone does not tell a picture.
  return shown_.Width() > 0 && !PlayingVideo();
}

TfrmPreview::~TfrmPreview() {
  // The window may be gone or never made by now; StopPreview tests the handle before it touches
  // the timers.
  StopPreview();
}

bool TfrmPreview::Create(HWND owner) {
  const Size size = kPreviewSize;
  if (!CreateHandle({.className = L"TfrmPreview",
                     .caption = L"Quorvane Dock - Preview",
                     .style = WS_POPUP,
                     .exStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST,
                     .bounds = RECT{0, 0, size.Width, size.Height},
                     .owner = owner}))
    return false;
  // Done before anything is loaded, so the shape comes from the frame and the close button alone.
  MakeRegion();
  menu_ = std::make_unique<TXPopupMenu>(services_.Menus);
  TXMenuItem& wallpaper = menu_->Items().Add();
  // PopupMenu looks the item up by this name, so the two must agree.
  wallpaper.Name = "N1";
  wallpaper.SetCaption("Set desktop wallpaper");
  // fileName_ is read at the click, not now, so the wallpaper is the file of the latest Preview.
  wallpaper.OnClick = [this](TXMenuItem&) { win::SetDesktopWallpaper(fileName_); };
  return true;
}

Size TfrmPreview::WindowSize() const {
  RECT r{};
  ::GetWindowRect(Handle(), &r);
  return {r.right - r.left, r.bottom - r.top};
}

void TfrmPreview::Preview(const std::string& fileName) {
  fileName_ = fileName;
  switch (fade_.Open()) {
    case PreviewOpening::LoadNow:
      LoadPreview();
      break;
    // Nothing to do yet: OnFadeTick loads whatever fileName_ holds when the fade asks for content,
    // so the latest name wins.
    case PreviewOpening::LoadAfterFade:
      break;
    case PreviewOpening::PlaceAndFadeIn: {
      POINT cursor{};
      ::GetCursorPos(&cursor);
      // These are the sizes of the primary screen, whose top left corner is at 0, 0.
      const Size screen{::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
      const Rect place =
          KeepPreviewOnScreen(CentreOnPointer(cursor.x, cursor.y, WindowSize()), screen);
      ::SetWindowPos(Handle(), HWND_TOPMOST, place.Left, place.Top, 0, 0,
                     SWP_NOSIZE | SWP_NOACTIVATE);
      // Set before the window is shown, so that it does not flash at the strength it had last.
      SetWindowAlpha(fade_.Alpha());
      ::ShowWindow(Handle(), SW_SHOWNOACTIVATE);
      ::SetTimer(Handle(), TimerFade, kPreviewFadeIntervalMs, nullptr);
      break;
    }
  }
}

void TfrmPreview::HidePreview() {
  // The content stops at once, even when the state has no fade to start; what fades out is the
  // window with its frame.
  StopPreview();
  if (!fade_.Close())
    return;
  SetWindowAlpha(fade_.Alpha());
  ::SetTimer(Handle(), TimerFade, kPreviewFadeIntervalMs, nullptr);
}

void TfrmPreview::SetWindowAlpha(uint8_t alpha) {
  // Setting the alpha fails on a window without the layered style. AlphaOff takes that style away,
  // so the next fade has to put it back.
  const LONG_PTR style = ::GetWindowLongPtrW(Handle(), GWL_EXSTYLE);
  if ((style & WS_EX_LAYERED) == 0)
    ::SetWindowLongPtrW(Handle(), GWL_EXSTYLE, style | WS_EX_LAYERED);
  ::SetLayeredWindowAttributes(Handle(), 0, alpha, LWA_ALPHA);
}

// A video draws into a child window, which a layered window would hide.
void TfrmPreview::AlphaOff() {
  // A window that stops being layered has to paint itself again, hence the full redraw at the end.
  const LONG_PTR style = ::GetWindowLongPtrW(Handle(), GWL_EXSTYLE);
  ::SetWindowLongPtrW(Handle(), GWL_EXSTYLE, style & ~static_cast<LONG_PTR>(WS_EX_LAYERED));
  ::RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

// The window has the frame's shape with the close button beside it.
void TfrmPreview::MakeRegion() {
  const Size size = WindowSize();
  TGdipDIB surface(size.Width, size.Height);
  surface.Clear();
  DrawFrame(surface);
  ::GdiFlush();
  // Once the window has taken the region, the system owns it, so it is not deleted here.
  if (HRGN region = RegionOfDrawnPixels(surface))
    ::SetWindowRgn(Handle(), region, TRUE);
}

void TfrmPreview::DrawFrame(TGdipDIB& surface) {
  const Size window{surface.Width(), surface.Height()};
  Gdiplus::GpStatus status = Gdiplus::Ok;
  auto path = win::MakeGdip<win::GdipPathOwner>(status, GdipCreatePath, Gdiplus::FillModeAlternate);
  if (path) {
    // The arcs are quarter turns, and the path joins them with straight lines into one closed
    // outline.
    for (const FrameArc& arc : PreviewFrameArcs(window))
      GdipAddPathArcI(path.get(), arc.Box.Left, arc.Box.Top, arc.Box.Width(), arc.Box.Height(),
                      static_cast<float>(arc.StartAngle), 90);
    GdipClosePathFigure(path.get());
    // Full alpha makes the frame solid and also lets RegionOfDrawnPixels count its pixels as part
    // of the window.
    surface.SetBrushColor(ComposeArgb(255, 0, 0, 0));
    surface.SetPen(ComposeArgb(255, 0, 0, 0), 1);
    GdipFillPath(surface.Graphics(), surface.Brush(), path.get());
    GdipDrawPath(surface.Graphics(), surface.Pen(), path.get());
  }
  const TGdipBitmap& close = services_.Skins.GetImage(SkinElement::Close);
  if (close.Width() > 0)
    surface.DrawBitmap(ToRECT(PreviewCloseButton(window)), close, close.BoundsRect());
  const CrossFadeAlphas alphas = crossFade_.Alphas();
  auto draw = [&](const TGdipBitmap& picture, float alpha) {
    if (picture.Width() == 0)
      return;
    // The share from 0 to 1 becomes a byte by rounding: 0.5 gives 127.5 and so 128.
    surface.SetAlpha(static_cast<uint8_t>(std::lround(alpha * 255)));
    const Rect at = PreviewPictureRect(window, {picture.Width(), picture.Height()});
    surface.DrawBitmap(ToRECT(at), picture, picture.BoundsRect());
  };
  // The old picture goes underneath and the new one over it. Either may be empty and is then left
  // out.
  draw(fading_, alphas.Fading);
  draw(shown_, alphas.Shown);
  surface.SetAlpha(255);
}

void TfrmPreview::Paint() {
  PAINTSTRUCT paint{};
  HDC dc = ::BeginPaint(Handle(), &paint);
  const Size size = WindowSize();
  // Everything is drawn in memory and copied in one go, so no half-drawn frame is seen.
  TGdipDIB surface(size.Width, size.Height);
  surface.Clear();
  DrawFrame(surface);
  ::GdiFlush();
  ::BitBlt(dc, 0, 0, size.Width, size.Height, surface.DC(), 0, 0, SRCCOPY);
  ::EndPaint(Handle(), &paint);
}

void TfrmPreview::LoadPreview() {
  switch (services_.ClassOf(fileName_)) {
    case FileClass::Picture:
      LoadPicture();
      break;
    case FileClass::Video:
      LoadVideo();
      break;
    default:
      // Sounds, texts and the rest: the empty frame stays.
      StopPreview();
      // StopPreview empties shown_ but not fading_, so the old picture has to be dropped here as
      // well.
      fading_ = TGdipBitmap();
      ::InvalidateRect(Handle(), nullptr, FALSE);
      break;
  }
}

void TfrmPreview::LoadPicture() {
  // Taken out before StopPreview, which would empty it; it then becomes the picture that fades
  // away.
  TGdipBitmap previous = std::move(shown_);
  StopPreview();
  fading_ = std::move(previous);
  TGdipBitmap decoded;
  decoded.CreateFromFile(fileName_);
  // A picture that won't decode has no size: only the frame shows.
  const Size size = FitPreviewPicture(WindowSize(), {decoded.Width(), decoded.Height()});
  // Scaling once here spares the paints of the cross-fade the costly smoothing of a large picture.
  shown_ = ScaledCopy(decoded, size);
  crossFade_.Start();
  ::SetTimer(Handle(), TimerShowImage, kCrossFadeIntervalMs, nullptr);
  ::InvalidateRect(Handle(), nullptr, FALSE);
}

void TfrmPreview::LoadVideo() {
  StopPreview();
  fading_ = TGdipBitmap();
  ::InvalidateRect(Handle(), nullptr, FALSE);
  startPercent_ = services_.StartPercent();
  // Stays zero until a player reports a length, so that the last video's length can't decide when
  // this one closes.
  duration_ = 0;
  // The choice is made anew for each file: the system's renderer where it can show the video,
  // frames drawn here where it can't.
  if (win::SystemShowsVideo(fileName_))
    PlayInVideoWindow();
  else
    PlayFrames();
  // A video that could not be played closes the window at the first check.
  startTick_ = ::GetTickCount();
  ::SetTimer(Handle(), PlayTimer, kVideoCheckIntervalMs, nullptr);
}

void TfrmPreview::PlayInVideoWindow() {
  if (!video_->Open(fileName_))
    return;
  const Size window = WindowSize();
  // The steps build on each other: the opened file gives the size for the rectangle, and the
  // duration gives the second to start from.
  const Size shown = FitPreviewPicture(window, video_->VideoSize());
  video_->ShowIn(Handle(), ToRECT(PreviewPictureRect(window, shown)));
  duration_ = video_->Duration();
  if (!video_->Run(VideoStartSeconds(startPercent_, duration_)))
    video_->Stop();
}

// Where the system's renderer would show nothing, the frames are drawn
// here as pictures.
void TfrmPreview::PlayFrames() {
  if (!frames_->Open(fileName_))
    return;
  duration_ = frames_->Duration();
  // No cross-fade runs over frames, so a fresh state replaces whatever the last picture left.
  crossFade_ = PictureCrossFade();
  if (frames_->Run(VideoStartSeconds(startPercent_, duration_)))
    ::SetTimer(Handle(), TimerFrame, kFrameIntervalMs, nullptr);
  else
    frames_->Stop();
}

void TfrmPreview::OnFrameTick() {
  TGdipBitmap frame;
  // Without a new frame the last one stays and nothing is repainted.
  if (!frames_->TakeFrame(frame))
    return;
  shown_ = ScaledCopy(frame, FitPreviewPicture(WindowSize(), {frame.Width(), frame.Height()}));
  ::InvalidateRect(Handle(), nullptr, FALSE);
}

// The check that closes a video's window also goes, so that it can't close
// whatever is shown next.
void TfrmPreview::StopPreview() {
  shown_ = TGdipBitmap();
  crossFade_.Stop();
  // TimerFade is not stopped with the others: HidePreview comes through here first, and a fade
  // under way has to go on to its end.
  if (Handle() != nullptr) {
    ::KillTimer(Handle(), TimerShowImage);
    ::KillTimer(Handle(), PlayTimer);
    ::KillTimer(Handle(), TimerFrame);
  }
  video_->Stop();
  frames_->Stop();
}

void TfrmPreview::OnFadeTick() {
  const PreviewFadeTick tick = fade_.Tick();
  if (tick.StopTimer)
    ::KillTimer(Handle(), TimerFade);
  if (tick.SetAlpha)
    SetWindowAlpha(tick.Alpha);
  // Comes before the loading below, since a video's child window needs a parent that is no longer
  // layered.
  if (tick.AlphaOff)
    AlphaOff();
  if (tick.HideWindow) {
    ::ShowWindow(Handle(), SW_HIDE);
    // StopPreview leaves this picture in place for the fade out. Once the window is hidden it
    // goes, or the next opening would begin with it.
    fading_ = TGdipBitmap();
  }
  if (tick.LoadContent)
    LoadPreview();
}

void TfrmPreview::OnShowImageTick() {
  const CrossFadeTick tick = crossFade_.Tick();
  if (tick.StopTimer)
    ::KillTimer(Handle(), TimerShowImage);
  // Dropping the old picture frees its memory as soon as the new one stands alone.
  if (tick.DropFadingPicture)
    fading_ = TGdipBitmap();
  if (tick.Repaint)
    ::InvalidateRect(Handle(), nullptr, FALSE);
}

void TfrmPreview::OnPlayTick() {
  // Unsigned subtraction stays right when the tick count wraps after some 49.7 days: a start of
  // 0xFFFFFFF0 and a count of 0x10 give 32.
  if (!VideoPlayedOut(startPercent_, duration_, ::GetTickCount() - startTick_))
    return;
  ::KillTimer(Handle(), PlayTimer);
  // Closes as a click on the close button would, with a fade.
  HidePreview();
}

void TfrmPreview::OnButtonDown(UINT message, POINT at) {
  win::HideAllMenus();
  RECT close = ToRECT(PreviewCloseButton(WindowSize()));
  // Tested before the button is looked at, so left, right and middle all close the window here.
  if (::PtInRect(&close, at)) {
    HidePreview();
    return;
  }
  // A left press is passed to the system as a drag by the caption, which the window lacks. The
  // move then sends WM_MOVING, where Snap steps in. A middle press outside the close button does
  // no more than hide the menus.
  if (message == WM_RBUTTONDOWN) {
    PopupMenu();
  } else if (message == WM_LBUTTONDOWN) {
    ::ReleaseCapture();
    ::SendMessageW(Handle(), WM_SYSCOMMAND, kDragCaption, 0);
  }
}

// Only a shown picture can become the wallpaper.
void TfrmPreview::PopupMenu() {
  if (!HasPicture())
    return;
  TXMenuItem* wallpaper = menu_->FindItem("N1");
  const std::string text = services_.WallpaperText();
  // Without a text from the service the caption set earlier stays.
  if (!text.empty())
    wallpaper->SetCaption(text);
  POINT cursor{};
  ::GetCursorPos(&cursor);
  menu_->Popup(cursor.x, cursor.y);
}

void TfrmPreview::Snap(RECT& moving) const {
  RECT work{};
  // When the work area can't be read, the window moves freely without snapping.
  if (!::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0))
    return;
  moving = ToRECT(SnapToWorkArea(ToRect(moving), ToRect(work)));
}

LRESULT TfrmPreview::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      if (wParam == TimerFade)
        OnFadeTick();
      else if (wParam == TimerShowImage)
        OnShowImageTick();
      else if (wParam == PlayTimer)
        OnPlayTick();
      else if (wParam == TimerFrame)
        OnFrameTick();
      return 0;
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      // Paint covers the whole window, so erasing first would only make it flicker.
      return 1;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      // The halves are signed, as a point can lie left of or above the client area: 0xFFFB is -5,
      // not 65531.
      OnButtonDown(message, POINT{static_cast<int16_t>(LOWORD(lParam)),
                                  static_cast<int16_t>(HIWORD(lParam))});
      return 0;
    case WM_MOVING:
      // The message carries a pointer to the rectangle the window is about to take, so changing it
      // in place changes where the window goes.
      Snap(*reinterpret_cast<RECT*>(lParam));
      return TRUE;
    case WM_MOUSEACTIVATE:
      // A click must not take the activation from the window that has it.
      return MA_NOACTIVATE;
    default:
      return Default(message, wParam, lParam);
  }
}

}  // namespace qv
