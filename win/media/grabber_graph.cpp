/*
 * Takes one frame from a video file with DirectShow. GrabWithGraph builds and connects the graph,
 * sets up the grabber, seeks, runs, waits until the grabber holds a sample and has
 * CopyBufferedFrame turn it into a picture. The order matters, since the grabber must be set up
 * and the position chosen before the graph runs. A graph without seeking, clock control or events
 * still works, with that step skipped or replaced by a plain sleep.
 */
#include "win/media/grabber_graph.h"

#include <windows.h>
#include <dshow.h>
#include <qedit.h>

#include <vector>

#include "win/common/utf.h"
#include "win/media/dib_frame.h"
#include "win/media/media_type.h"
#include "win/shell/com_ptr.h"

namespace qv::win {
namespace {

// The qedit classes that the system headers declare no class ids for.
constexpr CLSID kSampleGrabber = {
    0xC1F400A0, 0x3F08, 0x11D3, {0x9F, 0x0B, 0x00, 0x60, 0x08, 0x03, 0x9E, 0x37}};
constexpr CLSID kNullRenderer = {
    0xC1F400A4, 0x3F08, 0x11D3, {0x9F, 0x0B, 0x00, 0x60, 0x08, 0x03, 0x9E, 0x37}};

// Returns the first pin of the wanted direction, or an empty pointer when there is none or the
// pins can't be listed.
ComPtr<IPin> FirstPin(IBaseFilter& filter, PIN_DIRECTION wanted) {
  ComPtr<IEnumPins> pins;
  if (FAILED(filter.EnumPins(pins.put())))
    return {};
  ComPtr<IPin> pin;
  while (pins->Next(1, pin.put(), nullptr) == S_OK) {
    PIN_DIRECTION direction{};
    if (SUCCEEDED(pin->QueryDirection(&direction)) && direction == wanted)
      return pin;
  }
  return {};
}

// Tries each output of the source until one reaches the grabber, which
// accepts nothing but video: the graph puts splitter and decoder between.
bool ConnectSourceToGrabber(IGraphBuilder& graph, IBaseFilter& source, IPin& grabberInput) {
  ComPtr<IEnumPins> pins;
  if (FAILED(source.EnumPins(pins.put())))
    return false;
  ComPtr<IPin> pin;
  while (pins->Next(1, pin.put(), nullptr) == S_OK) {
    PIN_DIRECTION direction{};
    // Connect is tried only on outputs; one that fails, such as an audio stream, just moves the
    // loop to the next pin.
    if (SUCCEEDED(pin->QueryDirection(&direction)) && direction == PINDIR_OUTPUT &&
        SUCCEEDED(graph.Connect(pin.get(), &grabberInput)))
      return true;
  }
  return false;
}

}  // namespace

bool BuildGrabberGraph(GrabberGraph& g, const std::string& fileName) {
  g.builder = CreateInstance<IGraphBuilder>(CLSID_FilterGraph, IID_IGraphBuilder);
  g.grabberFilter = CreateInstance<IBaseFilter>(kSampleGrabber, IID_IBaseFilter);
  // A local pointer is enough: the graph holds its own reference once the filter is added.
  auto renderer = CreateInstance<IBaseFilter>(kNullRenderer, IID_IBaseFilter);
  if (!g.builder || !g.grabberFilter || !renderer)
    return false;
  g.grabber = g.grabberFilter.As<ISampleGrabber>(IID_ISampleGrabber);
  g.control = g.builder.As<IMediaControl>();
  if (!g.grabber || !g.control)
    return false;
  // The frame size is left open here; CopyBufferedFrame reads it from the type that was really
  // connected.
  AM_MEDIA_TYPE wanted{};
  wanted.majortype = MEDIATYPE_Video;
  wanted.subtype = MEDIASUBTYPE_RGB24;
  wanted.formattype = FORMAT_VideoInfo;
  if (FAILED(g.grabber->SetMediaType(&wanted)) ||
      FAILED(g.builder->AddFilter(g.grabberFilter.get(), L"Grabber")) ||
      FAILED(g.builder->AddFilter(renderer.get(), L"Null renderer")))
    return false;
  ComPtr<IBaseFilter> source;
  if (FAILED(g.builder->AddSourceFilter(Widen(fileName).c_str(), L"Source", source.put())))
    return false;
  auto grabberIn = FirstPin(*g.grabberFilter, PINDIR_INPUT);
  auto grabberOut = FirstPin(*g.grabberFilter, PINDIR_OUTPUT);
  auto rendererIn = FirstPin(*renderer, PINDIR_INPUT);
  // Evaluated left to right: the grabber's input is connected first, so its format is settled
  // before its output goes to the renderer.
  return grabberIn && grabberOut && rendererIn &&
         ConnectSourceToGrabber(*g.builder, *source, *grabberIn) &&
         SUCCEEDED(g.builder->Connect(grabberOut.get(), rendererIn.get()));
}

namespace {

using Graph = GrabberGraph;

// Without a duration the grab takes the first frame.
void SeekToMiddle(const Graph& g) {
  auto seeking = g.builder.As<IMediaSeeking>();
  LONGLONG duration = 0;
  if (!seeking || FAILED(seeking->GetDuration(&duration)) || duration <= 0)
    return;
  // In the default unit of 100 ns a 10 second file lasts 100,000,000, so the seek goes to
  // 50,000,000.
  LONGLONG middle = duration / 2;
  // The stop position stays as it is. The result is not checked: after a failed seek the grab
  // takes a frame from where the graph stands.
  seeking->SetPositions(&middle, AM_SEEKING_AbsolutePositioning, nullptr, AM_SEEKING_NoPositioning);
}

// Stops the graph however the grab ends.
class Running {
 public:
  explicit Running(IMediaControl& control) : control_(control) {
    started_ = SUCCEEDED(control_.Run());
  }
  // Stops even when Run failed, because some filters may have started by then.
  ~Running() { control_.Stop(); }
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;
  bool Started() const { return started_; }

 private:
  IMediaControl& control_;
  bool started_ = false;
};

// The grabbed sample's size, once the grabber holds one; 0 until then.
long BufferedBytes(ISampleGrabber& grabber) {
  // A null buffer asks for the size only.
  long size = 0;
  return SUCCEEDED(grabber.GetCurrentBuffer(&size, nullptr)) ? size : 0;
}

// Polls the grabber's buffer in waits of up to 20 ms, so a timeout or stop request is noticed at
// the next round, not at once.
bool WaitForSample(const Graph& g, const std::stop_token& stop, unsigned timeoutMs) {
  auto events = g.builder.As<IMediaEvent>(IID_IMediaEvent);
  const ULONGLONG deadline = ::GetTickCount64() + timeoutMs;
  while (BufferedBytes(*g.grabber) == 0) {
    if (::GetTickCount64() >= deadline || stop.stop_requested())
      return false;
    // The code is not read: the loop's own test of the buffer decides whether a sample has come.
    long code = 0;
    // Wakes at once when the one-shot grabber ends the stream.
    if (events)
      events->WaitForCompletion(20, &code);
    else
      ::Sleep(20);
  }
  return true;
}

}  // namespace

bool CopyBufferedFrame(ISampleGrabber& grabber, TGdipBitmap& frame) {
  MediaType type;
  long size = BufferedBytes(grabber);
  if (size <= 0 || FAILED(grabber.GetConnectedMediaType(type.put())) ||
      type.VideoHeader() == nullptr)
    return false;
  // Rounds up to whole longs, the type GetCurrentBuffer writes to: 10 bytes need (10 + 3) / 4 = 3
  // longs.
  std::vector<long> buffer((static_cast<size_t>(size) + sizeof(long) - 1) / sizeof(long));
  // The second call sets size again, so it is checked against the buffer before CopyDibFrame
  // relies on it.
  if (FAILED(grabber.GetCurrentBuffer(&size, buffer.data())) || size <= 0 ||
      static_cast<size_t>(size) > buffer.size() * sizeof(long))
    return false;
  return CopyDibFrame(*type.VideoHeader(), reinterpret_cast<const BYTE*>(buffer.data()),
                      static_cast<size_t>(size), frame);
}

bool GrabWithGraph(const std::string& fileName, TGdipBitmap& frame, std::stop_token stop,
                   unsigned timeoutMs) {
  Graph g;
  // Building can take a while, so a stop requested meanwhile is honoured before anything runs.
  if (!BuildGrabberGraph(g, fileName) || stop.stop_requested())
    return false;
  g.grabber->SetOneShot(TRUE);
  // Without buffering GetCurrentBuffer has nothing to return, and WaitForSample would run into its
  // timeout.
  g.grabber->SetBufferSamples(TRUE);
  // With no clock, samples pass as fast as they are decoded instead of at playing speed.
  if (auto filter = g.builder.As<IMediaFilter>())
    filter->SetSyncSource(nullptr);
  SeekToMiddle(g);
  // Declared after g and so destroyed before it: the graph stops while its pointers are still
  // held.
  const Running running(*g.control);
  return running.Started() && WaitForSample(g, stop, timeoutMs) &&
         CopyBufferedFrame(*g.grabber, frame);
}

}  // namespace qv::win
