#pragma once

#include <string>

#include "win/media/grabber_graph.h"

namespace qv {
class TGdipBitmap;
}

namespace qv::win {

// A video played for the preview through a sample grabber instead of the
// system's renderer: the graph runs on its clock, and the preview takes
// the newest decoded frame on its own timer and draws it. Where the
// renderer shows nothing (Wine), this still shows the video.
class TPreviewFrames {
 public:
  TPreviewFrames() = default;
  ~TPreviewFrames() { Stop(); }
  TPreviewFrames(const TPreviewFrames&) = delete;
  TPreviewFrames& operator=(const TPreviewFrames&) = delete;

  // False, holding nothing, when the file's video can't reach the grabber.
  bool Open(const std::string& fileName);
  // Its length in seconds; 0 when unknown.
  double Duration() const;
  bool Run(double seconds);
  void Stop();
  bool Playing() const { return static_cast<bool>(graph_.control); }
  // The frame the grabber holds now; false before the first one.
  bool TakeFrame(TGdipBitmap& frame);

 private:
  GrabberGraph graph_;
};

}  // namespace qv::win
