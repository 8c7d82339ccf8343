#pragma once

#include <string>

namespace qv {
class TGdipBitmap;
}

namespace qv::win {

enum class DetectorResult { Grabbed, Failed, NotImplemented };

// The middle frame of the first video stream through DirectShow's media
// detector. NotImplemented when the detector reads the stream but cannot
// hand out frames (Wine's does not), so the caller can stop asking it.
// COM must be initialised on the calling thread.
DetectorResult GrabWithDetector(const std::string& fileName, TGdipBitmap& frame);

}  // namespace qv::win
