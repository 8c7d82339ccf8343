#include "win/dock/pixel_scaler.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qv::win {
namespace {

// Tap weights of one output pixel sum to 256, which lets two 8-bit channels
// be weighted in one 32-bit multiply without spilling into each other.
constexpr int kWeightOne = 256;
constexpr uint32_t kLowLanes = 0x00FF00FF;
constexpr uint32_t kRounding = 0x00800080;

struct Tap {
  int Index = 0;
  uint32_t Weight = 0;
};

// The taps of the outputs `from` .. `to` - 1 of a line of `dstLength`
// pixels scaled from `srcLength`: output i lists Count[i] taps starting at
// First[i].
struct Filter {
  std::vector<int> First;
  std::vector<int> Count;
  std::vector<Tap> Taps;
  int Lowest = 0;  // the source range the taps reach
  int Highest = 0;
};

double TentWeight(int j, double centre, double radius) {
  return std::max(0.0, 1.0 - std::abs(j - centre) / radius);
}

void AddOutput(Filter& filter, int srcLength, double scale, int i) {
  // Pixel centres map onto pixel centres; a tent reaching one output pixel
  // (at least one source pixel) either way weighs what lies under it.
  const double centre = (i + 0.5) / scale - 0.5;
  const double radius = std::max(1.0, 1.0 / scale);
  const auto first = static_cast<int>(std::floor(centre - radius)) + 1;
  const auto last = static_cast<int>(std::ceil(centre + radius)) - 1;
  double total = 0;
  for (int j = first; j <= last; ++j)
    total += TentWeight(j, centre, radius);
  const auto start = static_cast<int>(filter.Taps.size());
  size_t heaviest = filter.Taps.size();
  uint32_t given = 0;
  for (int j = first; j <= last; ++j) {
    const int index = std::clamp(j, 0, srcLength - 1);
    const auto weight =
        static_cast<uint32_t>(std::lround(TentWeight(j, centre, radius) / total * kWeightOne));
    if (heaviest == filter.Taps.size() || weight > filter.Taps[heaviest].Weight)
      heaviest = filter.Taps.size();
    filter.Taps.push_back(Tap{index, weight});
    given += weight;
    filter.Lowest = std::min(filter.Lowest, index);
    filter.Highest = std::max(filter.Highest, index);
  }
  // Rounding may miss 256 by a little; the heaviest tap makes up for it.
  filter.Taps[heaviest].Weight += kWeightOne - given;
  filter.First.push_back(start);
  filter.Count.push_back(last - first + 1);
}

Filter MakeFilter(int srcLength, int dstLength, int from, int to) {
  Filter filter;
  filter.Lowest = srcLength - 1;
  filter.Highest = 0;
  const double scale = static_cast<double>(dstLength) / srcLength;
  for (int i = from; i < to; ++i)
    AddOutput(filter, srcLength, scale, i);
  return filter;
}

// One output pixel from the taps over `line`, whose neighbours lie `step`
// pixels apart.
uint32_t Weigh(const uint32_t* line, std::ptrdiff_t step, const Tap* taps, int count) {
  uint32_t rb = kRounding;
  uint32_t ag = kRounding;
  for (int k = 0; k < count; ++k) {
    const uint32_t pixel = line[taps[k].Index * step];
    rb += (pixel & kLowLanes) * taps[k].Weight;
    ag += ((pixel >> 8) & kLowLanes) * taps[k].Weight;
  }
  return ((rb >> 8) & kLowLanes) | (ag & ~kLowLanes);
}

// Colours times brightness, everything times opacity; both out of 256.
uint32_t Modulate(uint32_t pixel, uint32_t colour, uint32_t opacity) {
  uint32_t rb = (((pixel & kLowLanes) * colour) >> 8) & kLowLanes;
  uint32_t g = (((pixel >> 8) & 0xFF) * colour) >> 8;
  uint32_t ag = (pixel >> 24) << 16 | g;
  rb = (((rb * opacity) + kRounding) >> 8) & kLowLanes;
  ag = (((ag * opacity) + kRounding) >> 8) & kLowLanes;
  return rb | (ag << 8);
}

// Premultiplied source over destination.
uint32_t Over(uint32_t source, uint32_t destination) {
  const uint32_t alpha = source >> 24;
  if (alpha == 255)
    return source;
  if (alpha == 0)
    return destination;
  const uint32_t keep = 256 - alpha - (alpha >> 7);
  const uint32_t rb = (((destination & kLowLanes) * keep + kRounding) >> 8) & kLowLanes;
  const uint32_t ag = ((((destination >> 8) & kLowLanes) * keep + kRounding) >> 8) & kLowLanes;
  return source + (rb | (ag << 8));
}

uint32_t OutOf256(double fraction) {
  return static_cast<uint32_t>(std::lround(std::clamp(fraction, 0.0, 1.0) * 256));
}

}  // namespace

void ScaleOver(const PixelView& source, const PixelView& target, const RECT& box, uint8_t alpha,
               float brightness) {
  const int boxWidth = box.right - box.left;
  const int boxHeight = box.bottom - box.top;
  if (source.Top == nullptr || target.Top == nullptr || source.Width <= 0 || source.Height <= 0 ||
      boxWidth <= 0 || boxHeight <= 0 || alpha == 0)
    return;
  const int x0 = std::max<int>(box.left, 0);
  const int x1 = std::min<int>(box.right, target.Width);
  const int y0 = std::max<int>(box.top, 0);
  const int y1 = std::min<int>(box.bottom, target.Height);
  if (x0 >= x1 || y0 >= y1)
    return;
  const Filter across = MakeFilter(source.Width, boxWidth, x0 - box.left, x1 - box.left);
  Filter down = MakeFilter(source.Height, boxHeight, y0 - box.top, y1 - box.top);
  const int columns = x1 - x0;

  // First across every source row the visible rows reach, then down.
  std::vector<uint32_t> rows(static_cast<size_t>(down.Highest - down.Lowest + 1) * columns);
  for (int sy = down.Lowest; sy <= down.Highest; ++sy) {
    const uint32_t* line = source.Row(sy);
    uint32_t* out = &rows[static_cast<size_t>(sy - down.Lowest) * columns];
    for (int i = 0; i < columns; ++i)
      out[i] = Weigh(line, 1, &across.Taps[across.First[i]], across.Count[i]);
  }
  // The rows kept start at the lowest one the taps reach.
  for (Tap& tap : down.Taps)
    tap.Index -= down.Lowest;
  const uint32_t colour = OutOf256(brightness);
  const uint32_t opacity = alpha + (alpha >> 7);
  const bool plain = colour == 256 && opacity == 256;
  for (int j = 0; j < y1 - y0; ++j) {
    const Tap* taps = &down.Taps[down.First[j]];
    uint32_t* out = target.Row(y0 + j) + x0;
    for (int i = 0; i < columns; ++i) {
      uint32_t pixel = Weigh(&rows[i], columns, taps, down.Count[j]);
      if (!plain)
        pixel = Modulate(pixel, colour, opacity);
      out[i] = Over(pixel, out[i]);
    }
  }
}

}  // namespace qv::win
