// What one frame's push to the screen costs, by window width, for the two
// ways a dock window can be shown: a layered window updated with per-pixel
// alpha (UpdateLayeredWindowIndirect with a changed rectangle, as the dock
// does) and, for comparison, an ordinary window that only has the changed
// rectangle copied to it (BitBlt, no per-pixel alpha). The changed part is
// the same 300-pixel-wide band every time. Prints the figures; checks
// nothing.
//
//   tools/wine-exec build/win64/bench/push_cost_bench.exe
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/bench_clock.h"
#include "win/common/unique_handle.h"
#include "win/graphics/gdip_owners.h"

namespace {

using qv::win::UniqueBitmap;
using qv::win::UniqueMemoryDC;
using qv::win::UniqueWindow;

constexpr int kHeight = 251;  // a dock magnifying 48 px icons to 96 px
constexpr int kBandWidth = 300;
constexpr int kFrames = 120;
constexpr int kWidths[] = {400, 700, 1000, 1400, 1920};

using qv::bench::NowMs;

// CPU time of this process (all threads), in milliseconds.
double CpuMs() {
  return qv::bench::CpuMs(::GetProcessTimes, ::GetCurrentProcess());
}

void PumpMessages() {
  MSG message;
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
    ::DispatchMessageW(&message);
}

// A premultiplied, half-transparent picture of the whole window. The
// bitmap is declared first so that it outlives the DC it is selected into.
struct Picture {
  UniqueBitmap bitmap;
  UniqueMemoryDC dc;

  Picture(int width, int height) : dc(::CreateCompatibleDC(nullptr)) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    bitmap.reset(::CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap)
      return;
    std::fill_n(static_cast<DWORD*>(bits), static_cast<size_t>(width) * height, 0x80402010u);
    ::SelectObject(dc.get(), bitmap.get());
  }
};

UniqueWindow DockLikeWindow(int width, bool layered) {
  const DWORD style = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | (layered ? WS_EX_LAYERED : 0);
  const int top = ::GetSystemMetrics(SM_CYSCREEN) - kHeight;
  UniqueWindow window(::CreateWindowExW(style, L"STATIC", L"", WS_POPUP, 0, top, width, kHeight,
                                        nullptr, nullptr, nullptr, nullptr));
  ::ShowWindow(window.get(), SW_SHOWNOACTIVATE);
  return window;
}

struct Cost {
  double wallMs = 0;
  double cpuMs = 0;
};

template <typename Push>
Cost Measure(Push push) {
  push(0);  // the first push creates the window's surface
  PumpMessages();
  const double wall = NowMs();
  const double cpu = CpuMs();
  for (int frame = 0; frame < kFrames; ++frame) {
    push(frame);
    PumpMessages();
  }
  return Cost{(NowMs() - wall) / kFrames, (CpuMs() - cpu) / kFrames};
}

Cost LayeredPush(int width) {
  const UniqueWindow window = DockLikeWindow(width, true);
  const Picture picture(width, kHeight);
  POINT source{0, 0};
  SIZE size{width, kHeight};
  BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  return Measure([&](int frame) {
    const int left = frame % std::max(1, width - kBandWidth);
    const RECT dirty{left, 0, std::min(width, left + kBandWidth), kHeight};
    UPDATELAYEREDWINDOWINFO info{sizeof info, nullptr, nullptr, &size,     picture.dc.get(),
                                 &source,     0,       &blend,  ULW_ALPHA, &dirty};
    ::UpdateLayeredWindowIndirect(window.get(), &info);
  });
}

Cost OpaqueBlit(int width) {
  const UniqueWindow window = DockLikeWindow(width, false);
  const Picture picture(width, kHeight);
  return Measure([&](int frame) {
    const int left = frame % std::max(1, width - kBandWidth);
    HDC dc = ::GetDC(window.get());
    ::BitBlt(dc, left, 0, std::min(kBandWidth, width - left), kHeight, picture.dc.get(), left, 0,
             SRCCOPY);
    ::ReleaseDC(window.get(), dc);
  });
}

}  // namespace

int main() {
  std::printf("one frame, window %d px tall, a %d px wide band changed, mean of %d\n", kHeight,
              kBandWidth, kFrames);
  std::printf("%7s  %26s  %26s\n", "width", "layered, per-pixel alpha", "ordinary window, BitBlt");
  for (const int width : kWidths) {
    const Cost layered = LayeredPush(width);
    const Cost blit = OpaqueBlit(width);
    std::printf("%7d  %9.2f ms (cpu %5.2f ms)  %9.2f ms (cpu %5.2f ms)\n", width, layered.wallMs,
                layered.cpuMs, blit.wallMs, blit.cpuMs);
  }
  return 0;
}
