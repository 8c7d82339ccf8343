/*
 * Grabs a still frame with the media detector, falling back to a sample-grabber graph, and tells
 * whether the system can show video. Both functions share two process-wide flags: a frame from the
 * detector sets one, a NotImplemented answer the other. Once the second is set, neither function
 * asks the detector again.
 */
#include "win/media/video_frame.h"

#include <atomic>

#include "win/graphics/gdip_bitmap.h"
#include "win/media/grabber_graph.h"
#include "win/media/media_detector.h"
#include "win/shell/com_ptr.h"

namespace qv::win {
namespace {

// Set for the rest of the process by the first detector that cannot grab.
std::atomic<bool> detectorCannotGrab{false};
// Set by the first frame a detector handed out.
std::atomic<bool> detectorGrabbed{false};

}  // namespace

bool SystemShowsVideo(const std::string& fileName) {
  // Either flag settles the answer without opening the file; a detector that cannot grab outweighs
  // an earlier success.
  if (detectorCannotGrab.load() || detectorGrabbed.load())
    return !detectorCannotGrab.load();
  TGdipBitmap frame;
  switch (GrabWithDetector(fileName, frame)) {
    case DetectorResult::Grabbed:
      detectorGrabbed.store(true);
      return true;
    case DetectorResult::NotImplemented:
      detectorCannotGrab.store(true);
      return false;
    case DetectorResult::Failed:
      break;
  }
  // A plain failure may concern this file alone, so it sets no flag and the next call asks again.
  return true;
}

bool GrabVideoFrame(TGdipBitmap& frame, const std::string& fileName, std::stop_token stop) {
  frame = TGdipBitmap();
  const ComApartment com(COINIT_MULTITHREADED);
  if (!com.Usable())
    return false;
  if (!detectorCannotGrab.load() && !stop.stop_requested()) {
    switch (GrabWithDetector(fileName, frame)) {
      case DetectorResult::Grabbed:
        detectorGrabbed.store(true);
        return true;
      case DetectorResult::NotImplemented:
        detectorCannotGrab.store(true);
        break;
      case DetectorResult::Failed:
        break;
    }
  }
  // A stop requested while the detector was working is noticed here, before a graph is built.
  return !stop.stop_requested() && GrabWithGraph(fileName, frame, stop);
}

}  // namespace qv::win
