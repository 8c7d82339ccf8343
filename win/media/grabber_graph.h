#pragma once

#include <windows.h>
#include <dshow.h>
#include <qedit.h>

#include <stop_token>
#include <string>

#include "win/shell/com_ptr.h"

namespace qv {
class TGdipBitmap;
}

namespace qv::win {

// A graph of the file's source, whatever decoders the graph finds, a sample
// grabber that asks for 24-bit RGB, and a null renderer.
struct GrabberGraph {
  ComPtr<IGraphBuilder> builder;
  ComPtr<IBaseFilter> grabberFilter;
  ComPtr<ISampleGrabber> grabber;
  ComPtr<IMediaControl> control;
};

// False when a part is missing or the file's video can't reach the grabber.
bool BuildGrabberGraph(GrabberGraph& graph, const std::string& fileName);
// The frame the grabber holds now, as an upright opaque picture.
bool CopyBufferedFrame(ISampleGrabber& grabber, TGdipBitmap& frame);

// The middle frame of the file's video through a DirectShow graph of the
// file's source, whatever decoders the graph finds, a sample grabber that
// asks for 24-bit RGB, and a null renderer. The graph runs without a clock
// and is always stopped before it is released: a graph released while
// running takes the process down at exit. Gives up after `timeoutMs`
// without a frame, or as soon as `stop` is requested. COM must be
// initialised on the calling thread.
bool GrabWithGraph(const std::string& fileName, TGdipBitmap& frame, std::stop_token stop = {},
                   unsigned timeoutMs = 5000);

}  // namespace qv::win
