#pragma once

#include <stop_token>
#include <string>

namespace qv {
class TGdipBitmap;
}

namespace qv::win {

// The middle frame of a video file as an upright, opaque ARGB picture in
// `frame`, which is emptied first. The media detector is asked while it
// can hand out frames; once it answers that it cannot (as under Wine), a
// sample-grabber graph does the work from then on. COM is set up for the
// calling thread for the duration of the call. False, with `frame` empty,
// when the file has no video the system can decode, or when `stop` is
// requested while the graph waits for its frame.
bool GrabVideoFrame(TGdipBitmap& frame, const std::string& fileName, std::stop_token stop = {});

// Whether the system's own DirectShow can be trusted to show the file's
// video: false once its media detector answered that it can't hand out
// frames (as under Wine, whose renderers then show nothing either). Asks
// the detector on the first call. COM must be initialised.
bool SystemShowsVideo(const std::string& fileName);

}  // namespace qv::win
