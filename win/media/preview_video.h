#pragma once

#include <windows.h>
#include <dshow.h>

#include <string>

#include "core/util/geometry_types.h"
#include "win/shell/com_ptr.h"

namespace qv::win {

// A video playing in a child window of the preview through a DirectShow
// graph that the system builds for the file. Stopped and released when it
// goes; a graph released while running takes the process down at exit.
class TPreviewVideo {
 public:
  TPreviewVideo() = default;
  ~TPreviewVideo() { Stop(); }
  TPreviewVideo(const TPreviewVideo&) = delete;
  TPreviewVideo& operator=(const TPreviewVideo&) = delete;

  // Builds the graph; false, holding nothing, when the file can't be
  // rendered or the graph lacks what playing needs. COM must be initialised
  // on the calling thread.
  bool Open(const std::string& fileName);
  // The video's size; 0 x 0 when it has no picture (sound only).
  Size VideoSize() const;
  // Its length in seconds; 0 when unknown.
  double Duration() const;
  // Shows the picture as a child of `owner` in `box` (client coordinates).
  void ShowIn(HWND owner, const RECT& box);
  // Plays from `seconds`; false when the graph would not run.
  bool Run(double seconds);
  void Stop();
  bool Playing() const { return static_cast<bool>(control_); }

 private:
  ComPtr<IGraphBuilder> graph_;
  ComPtr<IMediaControl> control_;
  ComPtr<IMediaPosition> position_;
  ComPtr<IVideoWindow> window_;
  ComPtr<IBasicVideo> video_;
  ComPtr<IBasicAudio> audio_;
};

}  // namespace qv::win
