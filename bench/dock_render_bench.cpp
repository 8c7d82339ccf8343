// Measures what the dock's drawing costs: a pointer sweeping across a
// 30-item dock under full magnification, and whole repaints, each with and
// without the push to a real layered window. Prints the figures; it checks
// nothing.
//
//   tools/wine-exec build/win64/bench/dock_render_bench.exe [--draw-only] [--digest]
//       [--sweeps N]
//
// --draw-only sweeps without pushing, so that a profile shows the drawing
// alone. --digest prints a digest of the icon surface taken after every
// pointer move and repaint: two builds that draw the same pixels print the
// same digest.
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/dock/geometry.h"
#include "core/dock/magnification.h"
#include "win/common/program_folder.h"
#include "win/common/unique_handle.h"
#include "win/common/utf.h"
#include "win/dock/dock_renderer.h"
#include "win/dock/picture_ops.h"
#include "win/graphics/gdiplus_session.h"

namespace {

using namespace qv;
using namespace qv::win;
using namespace Gdiplus;
using namespace Gdiplus::DllExports;

// Run sets up one renderer, its item list and its hover state, then hands them by reference in a
// Bench to the pointer sweep, the whole repaints and the panel redraws, in that order. The drawing
// steps put their milliseconds into Samples, which Report reduces to a median and a 99th
// percentile. The steps share state: the sweep leaves its last hover item and fraction behind for
// the repaints, and the digest runs on from one to the other. Reordering them or changing the
// number of sweeps therefore changes what the later steps start from.
constexpr int kItems = 30;
constexpr int kIconSize = 48;
constexpr int kLargeIconSize = 96;
constexpr int kScreenWidth = 1920;
constexpr int kPointerStep = 3;
constexpr int kSweeps = 4;
constexpr int kRepaints = 60;
constexpr int kPictureSize = 128;

class Stopwatch {
 public:
  // The watch runs from construction. The counter's frequency is fixed while the system is up, so
  // one reading serves for the life of the watch.
  Stopwatch() {
    LARGE_INTEGER frequency;
    ::QueryPerformanceFrequency(&frequency);
    msPerTick_ = 1000.0 / static_cast<double>(frequency.QuadPart);
    Restart();
  }
  void Restart() { ::QueryPerformanceCounter(&start_); }
  // Reading does not stop or reset the watch, so a second reading includes the first. PointerMove
  // relies on this; RepaintWhole calls Restart between its two figures instead.
  double Ms() const {
    LARGE_INTEGER now;
    ::QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart - start_.QuadPart) * msPerTick_;
  }

 private:
  LARGE_INTEGER start_{};
  double msPerTick_ = 0;
};

struct Samples {
  std::vector<double> Ms;

  // Nearest rank on a sorted copy, so Ms keeps its order of measurement. With 60 samples, p = 0.5
  // gives rank 30, index 29; p = 0.99 gives 59.4, rounded up to rank 60, the slowest sample. Needs
  // at least one sample.
  double Percentile(double p) const {
    std::vector<double> sorted = Ms;
    std::sort(sorted.begin(), sorted.end());
    const auto rank = static_cast<size_t>(std::ceil(p * static_cast<double>(sorted.size())));
    // The lower bound of 1 matters for p = 0, where rank 0 less one would wrap round to a huge
    // index.
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
  }
};

void Report(const char* what, const Samples& samples) {
  std::printf("%-40s n=%4zu  median %7.3f ms  p99 %7.3f ms\n", what, samples.Ms.size(),
              samples.Percentile(0.5), samples.Percentile(0.99));
}

// A glossy rounded tile with a diagonal two-colour gradient and a soft
// highlight: enough detail that scaling does real work.
BitmapPtr IconPicture(int index) {
  BitmapPtr picture = BlankPicture(kPictureSize, kPictureSize);
  const GdipGraphicsOwner graphics = OpenGraphics(*picture);
  GdipSetSmoothingMode(graphics.get(), SmoothingModeAntiAlias);
  // The cast wraps at 256: index 7 gives 259, hence 3. As 37 is odd, no two of the 30 icons get
  // the same value.
  const auto hue = static_cast<BYTE>(index * 37);
  const GpPointF from(0, 0);
  const GpPointF to(kPictureSize, kPictureSize);
  GpLineGradient* gradient = nullptr;
  GdipCreateLineBrush(&from, &to, ComposeArgb(255, hue, 90, 255 - hue),
                      ComposeArgb(255, 20, static_cast<BYTE>(255 - hue), hue), WrapModeTile,
                      &gradient);
  GdipFillEllipseI(graphics.get(), gradient, 4, 4, kPictureSize - 8, kPictureSize - 8);
  GdipDeleteBrush(gradient);
  GpSolidFill* shine = nullptr;
  GdipCreateSolidFill(ComposeArgb(110, 255, 255, 255), &shine);
  GdipFillEllipseI(graphics.get(), shine, 24, 12, kPictureSize - 48, kPictureSize / 3);
  GdipDeleteBrush(shine);
  return picture;
}

// Every fourth item, starting with the first, is marked as running: 8 of the 30. Captions count
// from 1.
void FillDock(TDockList& items) {
  for (int i = 0; i < kItems; ++i) {
    TDock* item = items.AppendItem(ItemKind::Normal);
    item->Caption = "Program number " + std::to_string(i + 1);
    item->Image = IconPicture(i);
    item->IsRunning = i % 4 == 0;
  }
}

// The two sizes come from constants that Run also uses for the state, the window's height and the
// end of the sweep; change the constants, not the values here, or these drift apart.
DockOptions BenchOptions() {
  DockOptions options;
  options.ConfiguredIconSize = kIconSize;
  options.LargeIconSize = kLargeIconSize;
  options.EnableMagnification = true;
  options.Dock3D = true;
  options.ShowIconShadow = true;
  options.PanelOpacity = 230;
  options.ReflectionOpacity = 90;
  options.IconReflectionSpace = 2;
  options.IconMirrorBlurValue = 40;
  options.BorderIcon = 4;
  return options;
}

// Created hidden, so that Run can push a first frame before showing it. The result is empty if
// creation failed, which the caller has to test.
UniqueWindow LayeredWindow(int top, int width, int height) {
  UniqueWindow window(::CreateWindowExW(WS_EX_LAYERED | WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP,
                                        0, top, width, height, nullptr, nullptr, nullptr, nullptr));
  return window;
}

enum class Push { Yes, No };
enum class Digest { Off, On };

// FNV-1a over every pixel of the surface after each step, folded together.
class SurfaceDigest {
 public:
  // The value carries over from step to step, so the order of the surfaces counts as well as their
  // content. A surface without bits adds only its step number.
  void Add(const TGdipDIB& surface) {
    const auto* byte = reinterpret_cast<const unsigned char*>(surface.Bits());
    for (int64_t i = 0; byte != nullptr && i < surface.DataSize(); ++i)
      value_ = (value_ ^ byte[i]) * kPrime;
    // Folding in the step number, from 1 upwards, makes a skipped or extra step change the digest
    // even where no pixel differs.
    value_ = (value_ ^ static_cast<uint64_t>(++steps_)) * kPrime;
  }
  void Print(const char* what) const {
    std::printf("%-40s %016llx after %d steps\n", what, static_cast<unsigned long long>(value_),
                steps_);
  }

 private:
  static constexpr uint64_t kPrime = 0x100000001b3ull;
  uint64_t value_ = 0xcbf29ce484222325ull;
  int steps_ = 0;
};

// Owns only the settings and the digest; the four referenced objects must outlive it. Run fills it
// by position, so the order of the fields matters.
struct Bench {
  TDockList& Items;
  DockState& State;
  RenderContext& Context;
  TDockRenderer& Renderer;
  int Sweeps = kSweeps;
  Push Pushing = Push::Yes;
  Digest Digesting = Digest::Off;
  SurfaceDigest Pixels;
};

// One processed pointer report at window point (x, y), as the hover
// handling does it: the column under the pointer becomes the centre of the
// magnification, its neighbourhood and the caption are redrawn, pushed.
void PointerMove(Bench& bench, int x, int y, Samples& drawing, Samples& pushed) {
  const LayoutInput input = MakeLayoutInput(bench.Context);
  // Finding the column and its rectangle stays outside the timed part. A point over no column
  // leaves no sample and no digest step, so n can be smaller than the number of pointer positions.
  TDock* target = ItemColumnAt(bench.Items, input, bench.State.PanelLeft, x, y);
  if (target == nullptr)
    return;
  const qv::Rect slot = ItemRect(*target, bench.Items, input, bench.State.PanelLeft);
  Stopwatch watch;
  bench.State.HoverFraction = HoverFractionAt(*target, x, slot);
  bench.Items.Refs.HoverItem = target;
  bench.Renderer.RepaintNeighbours(target);
  bench.Renderer.DrawCaption();
  drawing.Ms.push_back(watch.Ms());
  if (bench.Pushing == Push::Yes) {
    bench.Renderer.CommitIcons();
    // Taken on the same running watch, so this figure is drawing plus push, not the push alone.
    pushed.Ms.push_back(watch.Ms());
  }
  if (bench.Digesting == Digest::On)
    bench.Pixels.Add(bench.Renderer.IconSurface);
}

void SweepPointer(Bench& bench, int left, int right, int y) {
  Samples drawing;
  Samples pushed;
  for (int sweep = 0; sweep < bench.Sweeps; ++sweep) {
    const bool rightwards = sweep % 2 == 0;
    // Covers left up to but not including right. From 100 to 111 the way out visits 100, 103, 106,
    // 109 and the way back 110, 107, 104, 101. Turning round at the ends spares the pointer a jump
    // across the dock between sweeps.
    for (int step = 0; left + step * kPointerStep < right; ++step) {
      const int x = rightwards ? left + step * kPointerStep : right - 1 - step * kPointerStep;
      PointerMove(bench, x, y, drawing, pushed);
    }
  }
  Report("pointer move, drawing only", drawing);
  // Without pushing there are no samples here, and Percentile cannot work on none.
  if (!pushed.Ms.empty())
    Report("pointer move, drawing and push", pushed);
}

void RepaintWhole(Bench& bench) {
  Samples drawing;
  Samples pushed;
  for (int i = 0; i < kRepaints; ++i) {
    Stopwatch watch;
    bench.Renderer.IconSurface.Clear();
    bench.Renderer.DrawAll();
    bench.Renderer.DrawCaption();
    drawing.Ms.push_back(watch.Ms());
    // RepaintAll is timed from zero as a whole, separately from the drawing above. The digest then
    // reads the surface RepaintAll left, after both times are taken.
    watch.Restart();
    bench.Renderer.RepaintAll();
    pushed.Ms.push_back(watch.Ms());
    if (bench.Digesting == Digest::On)
      bench.Pixels.Add(bench.Renderer.IconSurface);
  }
  Report("full repaint, drawing only", drawing);
  Report("full repaint with push (RepaintAll)", pushed);
}

// The panel is redrawn only when its width changes; this is what that
// costs, through GDI+.
void RedrawPanel(Bench& bench) {
  Samples drawing;
  for (int i = 0; i < kRepaints; ++i) {
    Stopwatch watch;
    bench.Renderer.DrawPanel(PanelPush::Later);
    drawing.Ms.push_back(watch.Ms());
  }
  Report("panel redraw, drawing only", drawing);
}

void ReportMemory() {
  // The peak covers the whole life of the process, loading the skin and composing the items
  // included, not just the repaints.
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof(counters);
  if (::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof(counters)))
    std::printf("peak working set %.1f MiB\n",
                static_cast<double>(counters.PeakWorkingSetSize) / (1024.0 * 1024.0));
}

std::string TempSkinFolder() {
  wchar_t base[MAX_PATH];
  ::GetTempPathW(MAX_PATH, base);
  // GetTempPathW ends its path with a backslash, so the folder name can follow directly.
  return Narrow(base) + "qvbench-skin\\";
}

bool HasFlag(int argc, char** argv, const char* flag) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], flag) == 0)
      return true;
  return false;
}

// The first match wins. A flag with nothing after it gives the fallback; a value below 1, or text
// that atoi reads as 0, gives 1, so at least one sweep runs.
int NumberAfter(int argc, char** argv, const char* flag, int fallback) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], flag) == 0)
      return std::max(1, std::atoi(argv[i + 1]));
  return fallback;
}

int Run(int argc, char** argv) {
  // Declared first so that it is destroyed last, after the skin, items and renderer that use GDI+
  // objects.
  TGdiplusSession gdiplus;
  TSkinLoader skin;
  const std::string package = ProgramFolder() + "..\\dist\\QuorvaneDock\\Skins\\Default.kdsk";
  if (!skin.Load(package, TempSkinFolder())) {
    std::printf("cannot load the skin %s\n", package.c_str());
    return 1;
  }
  const int height = DockWindowHeight(kLargeIconSize);
  const int top = ::GetSystemMetrics(SM_CYSCREEN) - height;
  UniqueWindow window = LayeredWindow(top, kScreenWidth, height);
  if (!window) {
    std::printf("cannot create the layered window\n");
    return 1;
  }

  TDockList items;
  const DockOptions options = BenchOptions();
  DockState state;
  state.IconSize = kIconSize;
  RenderContext context{items,        options, skin,         state,
                        window.get(), nullptr, kScreenWidth, top + height};
  TDockRenderer renderer(context);
  FillDock(items);
  // The items must be in the list by now, since the panel's place and width are computed from
  // them.
  const DockLayout layout = ComputeLayout(items, MakeLayoutInput(context));
  state.PanelLeft = layout.PanelLeft;
  state.PanelWidth = layout.PanelWidth;
  renderer.Resize(kScreenWidth, height);

  Stopwatch rebuild;
  renderer.RebuildAll();
  std::printf("%-40s %7.3f ms for %d items\n", "compose every item (RebuildAll)", rebuild.Ms(),
              kItems);
  items.Refs.HoverItem = items.First();
  renderer.RepaintAll();
  ::ShowWindow(window.get(), SW_SHOWNOACTIVATE);

  Bench bench{items, state, context, renderer, kSweeps, Push::Yes, Digest::Off, {}};
  if (HasFlag(argc, argv, "--draw-only"))
    bench.Pushing = Push::No;
  if (HasFlag(argc, argv, "--digest"))
    bench.Digesting = Digest::On;
  bench.Sweeps = NumberAfter(argc, argv, "--sweeps", kSweeps);
  // With the panel at 200, 1500 wide, and borders of 20, the sweep runs from 220 to 200 + 1500 -
  // 20 + 2 * (96 - 48) = 1776.
  const int left = state.PanelLeft + skin.GetImage(SkinElement::LeftBorder).Width();
  // Magnified, the row reaches further right by the growth of the hovered
  // item and its neighbours.
  const int right = state.PanelLeft + state.PanelWidth -
                    skin.GetImage(SkinElement::RightBorder).Width() +
                    2 * (kLargeIconSize - kIconSize);
  SweepPointer(bench, left, right, height - 15 - kIconSize / 2);
  if (bench.Digesting == Digest::On)
    bench.Pixels.Print("icon surface digest, sweep");
  // The whole repaints push through RepaintAll, so a drawing-only run ends before them and prints
  // neither panel nor memory figures.
  if (bench.Pushing == Push::No)
    return 0;
  RepaintWhole(bench);
  if (bench.Digesting == Digest::On)
    bench.Pixels.Print("icon surface digest, sweep and repaints");
  RedrawPanel(bench);
  ReportMemory();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return Run(argc, argv);
}
