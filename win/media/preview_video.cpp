/*
 * Plays a file in the graph that DirectShow builds for it, with the picture in a child window of
 * the caller's. Open builds the graph and asks it for its interfaces, ShowIn places the video
 * window, and Run seeks and starts. Stop undoes all of it and also serves as the clean-up for a
 * failed Open and for the destructor.
 */
#include "win/media/preview_video.h"

#include "win/common/utf.h"

namespace qv::win {

bool TPreviewVideo::Open(const std::string& fileName) {
  Stop();
  graph_ = CreateInstance<IGraphBuilder>(CLSID_FilterGraph, IID_IGraphBuilder);
  if (!graph_)
    return false;
  const std::wstring wide = Widen(fileName);
  if (FAILED(graph_->RenderFile(wide.c_str(), nullptr))) {
    graph_.reset();
    return false;
  }
  control_ = graph_.As<IMediaControl>(IID_IMediaControl);
  position_ = graph_.As<IMediaPosition>(IID_IMediaPosition);
  // A file of sound alone has no video window or video size.
  window_ = graph_.As<IVideoWindow>(IID_IVideoWindow);
  video_ = graph_.As<IBasicVideo>(IID_IBasicVideo);
  audio_ = graph_.As<IBasicAudio>(IID_IBasicAudio);
  // Control and position are required; the window, video and audio interfaces may be null, so
  // their users check for that.
  if (!control_ || !position_) {
    Stop();
    return false;
  }
  return true;
}

Size TPreviewVideo::VideoSize() const {
  long width = 0;
  long height = 0;
  if (!video_ || FAILED(video_->get_VideoWidth(&width)) || FAILED(video_->get_VideoHeight(&height)))
    return {};
  return {static_cast<int32_t>(width), static_cast<int32_t>(height)};
}

double TPreviewVideo::Duration() const {
  REFTIME length = 0;
  // Written as !(length > 0) so that a NaN length also counts as unknown.
  if (!position_ || FAILED(position_->get_Duration(&length)) || !(length > 0))
    return 0;
  return length;
}

void TPreviewVideo::ShowIn(HWND owner, const RECT& box) {
  if (!window_)
    return;
  window_->put_Owner(reinterpret_cast<OAHWND>(owner));
  window_->put_WindowStyle(WS_CHILD | WS_CLIPSIBLINGS);
  window_->SetWindowPosition(box.left, box.top, box.right - box.left, box.bottom - box.top);
  window_->put_Visible(OATRUE);
}

bool TPreviewVideo::Run(double seconds) {
  if (!control_)
    return false;
  // Open leaves control_ and position_ both set or both null, so the check above covers this call.
  // A failed seek is ignored and playing still starts.
  position_->put_CurrentPosition(seconds);
  return SUCCEEDED(control_->Run());
}

void TPreviewVideo::Stop() {
  if (control_)
    control_->Stop();
  // The video window belongs to the graph; it must leave its owner first.
  if (window_) {
    window_->put_Visible(OAFALSE);
    window_->put_Owner(0);
  }
  audio_.reset();
  video_.reset();
  window_.reset();
  position_.reset();
  control_.reset();
  graph_.reset();
}

}  // namespace qv::win
