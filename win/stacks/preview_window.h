#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "core/dock/file_class.h"
#include "core/menu/menu_platform.h"
#include "core/preview/preview_fade.h"
#include "win/common/window_base.h"
#include "win/graphics/gdip_bitmap.h"
#include "win/graphics/gdip_dib.h"
#include "win/skins/skin_loader.h"

namespace qv {

class TXPopupMenu;
namespace win {
class TPreviewFrames;
class TPreviewVideo;
}  // namespace win

// What the preview reads from the rest of the program each time it needs
// it, so changed options and skins apply to the next preview.
struct PreviewServices {
  const TSkinLoader& Skins;
  MenuPlatform& Menus;
  std::function<std::string()> WallpaperText;  // "setdesktoppicture"
  std::function<int32_t()> StartPercent;       // "previewtimestart"
  std::function<FileClass(const std::string&)> ClassOf;
};

// A small black window at the pointer that shows a picture scaled to fit,
// cross-fading from the one before, or plays a video from a point of its
// length to its end and then closes. One for the program; it can be
// dragged, snaps to the screen's edges, and its menu makes a shown picture
// the wallpaper. Other files leave the frame empty.
class TfrmPreview : public win::TWindowBase {
 public:
  enum Timer : UINT_PTR { TimerFade = 1, TimerShowImage = 2, PlayTimer = 3, TimerFrame = 4 };

  explicit TfrmPreview(PreviewServices services);
  ~TfrmPreview() override;

  bool Create(HWND owner);
  // Previews the file: in the shown window at once, else in a window that
  // opens centred on the pointer and loads the file once it has faded in.
  void Preview(const std::string& fileName);
  void HidePreview();

  const std::string& FileName() const { return fileName_; }
  PreviewPhase Phase() const { return fade_.Phase(); }
  // A picture is shown (not a video's frame): it can become the wallpaper.
  bool HasPicture() const;
  bool PlayingVideo() const;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  Size WindowSize() const;
  void SetWindowAlpha(uint8_t alpha);
  void AlphaOff();
  void MakeRegion();
  void DrawFrame(TGdipDIB& surface);
  void Paint();
  void LoadPreview();
  void LoadPicture();
  void LoadVideo();
  void PlayInVideoWindow();
  void PlayFrames();
  void StopPreview();
  void OnFadeTick();
  void OnShowImageTick();
  void OnPlayTick();
  void OnFrameTick();
  void OnButtonDown(UINT message, POINT at);
  void PopupMenu();
  void Snap(RECT& moving) const;

  PreviewServices services_;
  std::string fileName_;
  TGdipBitmap shown_;
  TGdipBitmap fading_;
  PreviewFade fade_;
  PictureCrossFade crossFade_;
  // Kept out of this header: the media headers redefine names that other
  // files use.
  std::unique_ptr<win::TPreviewVideo> video_;
  std::unique_ptr<win::TPreviewFrames> frames_;
  int32_t startPercent_ = 0;
  double duration_ = 0;
  DWORD startTick_ = 0;
  std::unique_ptr<TXPopupMenu> menu_;
};

}  // namespace qv
