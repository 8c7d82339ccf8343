/*
 * Plays a file through a sample-grabber graph and hands out the frame buffered last. Open builds
 * the graph, Run seeks and starts it, and TakeFrame can then be called repeatedly. Stop drops the
 * whole graph, so Open must succeed again before anything plays.
 */
#include "win/media/preview_frames.h"

#include "win/graphics/gdip_bitmap.h"

namespace qv::win {
namespace {

// DirectShow counts time in units of 100 ns here, so 2.5 seconds become 25,000,000.
constexpr double kUnitsPerSecond = 10'000'000.0;

}  // namespace

bool TPreviewFrames::Open(const std::string& fileName) {
  Stop();
  if (!BuildGrabberGraph(graph_, fileName)) {
    Stop();
    return false;
  }
  // With one-shot off the graph runs on past its first sample, and buffering keeps a copy for
  // TakeFrame to read.
  graph_.grabber->SetOneShot(FALSE);
  graph_.grabber->SetBufferSamples(TRUE);
  return true;
}

double TPreviewFrames::Duration() const {
  auto seeking = graph_.builder.As<IMediaSeeking>(IID_IMediaSeeking);
  LONGLONG length = 0;
  if (!seeking || FAILED(seeking->GetDuration(&length)) || length <= 0)
    return 0;
  return static_cast<double>(length) / kUnitsPerSecond;
}

bool TPreviewFrames::Run(double seconds) {
  if (!graph_.control)
    return false;
  if (auto seeking = graph_.builder.As<IMediaSeeking>(IID_IMediaSeeking)) {
    LONGLONG start = static_cast<LONGLONG>(seconds * kUnitsPerSecond);
    seeking->SetPositions(&start, AM_SEEKING_AbsolutePositioning, nullptr,
                          AM_SEEKING_NoPositioning);
  }
  return SUCCEEDED(graph_.control->Run());
}

void TPreviewFrames::Stop() {
  // A graph released while running takes the process down at exit.
  if (graph_.control)
    graph_.control->Stop();
  graph_ = GrabberGraph();
}

bool TPreviewFrames::TakeFrame(TGdipBitmap& frame) {
  return graph_.grabber && CopyBufferedFrame(*graph_.grabber, frame);
}

}  // namespace qv::win
