#include "win/dock/pixel_scaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qv::win {
namespace {

// Tap weights of one output pixel sum to 256, which lets 8-bit channels in
// 16-bit lanes be weighted in one multiply without spilling into each
// other.
constexpr int kWeightOne = 256;
constexpr uint32_t kLowLanes = 0x00FF00FF;
constexpr uint32_t kRounding = 0x00800080;
constexpr uint64_t kSpreadLanes = 0x00FF00FF00FF00FF;
constexpr uint64_t kSpreadRounding = 0x0080008000800080;
// Icons come in a handful of sizes; a dock that keeps changing them (a
// resize by dragging) would otherwise collect filters without end.
constexpr size_t kMostFilters = 256;

using Tap = ScaleFilter::Tap;

double TentWeight(int j, double centre, double radius) {
  return std::max(0.0, 1.0 - std::abs(j - centre) / radius);
}

void AddOutput(ScaleFilter& filter, int srcLength, double scale, int i) {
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
  }
  // Rounding may miss 256 by a little; the heaviest tap makes up for it.
  filter.Taps[heaviest].Weight += kWeightOne - given;
  filter.First.push_back(start);
  filter.Count.push_back(last - first + 1);
}

ScaleFilter MakeFilter(int srcLength, int dstLength) {
  ScaleFilter filter;
  const double scale = static_cast<double>(dstLength) / srcLength;
  for (int i = 0; i < dstLength; ++i)
    AddOutput(filter, srcLength, scale, i);
  return filter;
}

// A pixel's four channels in four 16-bit lanes (blue, red, green, alpha
// from the bottom), so that one 64-bit multiply weighs all four.
inline uint64_t Spread(uint32_t pixel) {
  return (pixel & kLowLanes) | (uint64_t{pixel & ~kLowLanes} << 24);
}

inline uint32_t Gather(uint64_t lanes) {
  return static_cast<uint32_t>(lanes & kLowLanes) |
         static_cast<uint32_t>((lanes >> 24) & ~kLowLanes);
}

// The weighted sum's lanes, rounded, back to 8 bits each (still spread).
inline uint64_t Settle(uint64_t sum) {
  return (sum >> 8) & kSpreadLanes;
}

// One output pixel, spread, from the taps over a spread source row.
inline uint64_t Weigh(const uint64_t* line, const Tap* taps, int count) {
  uint64_t sum = kSpreadRounding;
  for (int k = 0; k < count; ++k)
    sum += line[taps[k].Index] * taps[k].Weight;
  return Settle(sum);
}

// Colours times brightness, everything times opacity; both out of 256.
inline uint32_t Modulate(uint32_t pixel, uint32_t colour, uint32_t opacity) {
  uint32_t rb = (((pixel & kLowLanes) * colour) >> 8) & kLowLanes;
  uint32_t g = (((pixel >> 8) & 0xFF) * colour) >> 8;
  uint32_t ag = (pixel >> 24) << 16 | g;
  rb = (((rb * opacity) + kRounding) >> 8) & kLowLanes;
  ag = (((ag * opacity) + kRounding) >> 8) & kLowLanes;
  return rb | (ag << 8);
}

// Premultiplied source over destination.
inline uint32_t Over(uint32_t source, uint32_t destination) {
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

ScaleSizing SizingFor(const RECT& box, int targetWidth, int targetHeight, uint8_t alpha,
                      float brightness) {
  ScaleSizing sizing;
  sizing.BoxWidth = box.right - box.left;
  sizing.BoxHeight = box.bottom - box.top;
  sizing.Alpha = alpha;
  sizing.Brightness = brightness;
  if (sizing.BoxWidth <= 0 || sizing.BoxHeight <= 0)
    return sizing;
  sizing.PartLeft = std::max<int>(box.left, 0) - box.left;
  sizing.PartTop = std::max<int>(box.top, 0) - box.top;
  sizing.PartRight = std::min<int>(box.right, targetWidth) - box.left;
  sizing.PartBottom = std::min<int>(box.bottom, targetHeight) - box.top;
  return sizing;
}

std::pair<int, int> ScaleFilter::Reach(int from, int to) const {
  int lowest = Taps[First[from]].Index;
  int highest = lowest;
  for (int i = from; i < to; ++i) {
    for (int k = First[i]; k < First[i] + Count[i]; ++k) {
      lowest = std::min(lowest, Taps[k].Index);
      highest = std::max(highest, Taps[k].Index);
    }
  }
  return {lowest, highest};
}

const ScaleFilter& TPictureScaler::FilterFor(int srcLength, int dstLength) {
  const std::pair<int, int> key{srcLength, dstLength};
  auto found = filters_.find(key);
  if (found == filters_.end())
    found = filters_.emplace(key, MakeFilter(srcLength, dstLength)).first;
  return found->second;
}

// Across every source row from lowest to highest, for the outputs from ..
// to - 1 of each, into rows_.
void TPictureScaler::ScaleRows(const PixelView& source, const ScaleFilter& across, int from, int to,
                               int lowest, int highest) {
  const int columns = to - from;
  rows_.resize(static_cast<size_t>(highest - lowest + 1) * columns);
  line_.resize(source.Width);
  for (int sy = lowest; sy <= highest; ++sy) {
    const uint32_t* pixels = source.Row(sy);
    for (int x = 0; x < source.Width; ++x)
      line_[x] = Spread(pixels[x]);
    uint64_t* out = &rows_[static_cast<size_t>(sy - lowest) * columns];
    for (int i = 0; i < columns; ++i)
      out[i] = Weigh(line_.data(), &across.Taps[across.First[from + i]], across.Count[from + i]);
  }
}

void TPictureScaler::Scale(const PixelView& source, const ScaleSizing& sizing,
                           std::vector<uint32_t>& out) {
  out.clear();
  if (source.Top == nullptr || source.Width <= 0 || source.Height <= 0 || sizing.Empty())
    return;
  // Before either filter is looked up: clearing would drop the other.
  if (filters_.size() >= kMostFilters)
    filters_.clear();
  const ScaleFilter& across = FilterFor(source.Width, sizing.BoxWidth);
  const ScaleFilter& down = FilterFor(source.Height, sizing.BoxHeight);
  const auto [lowest, highest] = down.Reach(sizing.PartTop, sizing.PartBottom);
  // First across every source row the wanted rows reach, then down.
  ScaleRows(source, across, sizing.PartLeft, sizing.PartRight, lowest, highest);

  const int columns = sizing.PartWidth();
  const uint32_t colour = OutOf256(sizing.Brightness);
  const uint32_t opacity = sizing.Alpha + (sizing.Alpha >> 7);
  const bool plain = colour == 256 && opacity == 256;
  out.resize(static_cast<size_t>(columns) * sizing.PartHeight());
  sums_.resize(columns);
  uint64_t* sums = sums_.data();
  for (int j = 0; j < sizing.PartHeight(); ++j) {
    std::fill_n(sums, columns, kSpreadRounding);
    // Row by row rather than pixel by pixel: the same sums, in an order
    // that walks memory straight.
    const int output = sizing.PartTop + j;
    for (int k = down.First[output]; k < down.First[output] + down.Count[output]; ++k) {
      const uint64_t* row = &rows_[static_cast<size_t>(down.Taps[k].Index - lowest) * columns];
      const uint64_t weight = down.Taps[k].Weight;
      for (int i = 0; i < columns; ++i)
        sums[i] += row[i] * weight;
    }
    uint32_t* line = &out[static_cast<size_t>(j) * columns];
    for (int i = 0; i < columns; ++i) {
      const uint32_t pixel = Gather(Settle(sums[i]));
      line[i] = plain ? pixel : Modulate(pixel, colour, opacity);
    }
  }
}

void LayOver(const PixelView& pixels, const PixelView& target, int x, int y) {
  if (pixels.Top == nullptr || target.Top == nullptr)
    return;
  const int x0 = std::max(x, 0);
  const int x1 = std::min(x + pixels.Width, target.Width);
  const int y0 = std::max(y, 0);
  const int y1 = std::min(y + pixels.Height, target.Height);
  for (int ty = y0; ty < y1; ++ty) {
    const uint32_t* from = pixels.Row(ty - y) + (x0 - x);
    uint32_t* to = target.Row(ty);
    for (int tx = x0; tx < x1; ++tx, ++from)
      to[tx] = Over(*from, to[tx]);
  }
}

void ClearRect(const PixelView& target, const RECT& rect) {
  const int x0 = std::max<int>(rect.left, 0);
  const int x1 = std::min<int>(rect.right, target.Width);
  if (target.Top == nullptr || x0 >= x1)
    return;
  const int y1 = std::min<int>(rect.bottom, target.Height);
  for (int y = std::max<int>(rect.top, 0); y < y1; ++y)
    std::memset(target.Row(y) + x0, 0, sizeof(uint32_t) * (x1 - x0));
}

void ScaleOver(const PixelView& source, const PixelView& target, const RECT& box, uint8_t alpha,
               float brightness) {
  if (target.Top == nullptr)
    return;
  const ScaleSizing sizing = SizingFor(box, target.Width, target.Height, alpha, brightness);
  TPictureScaler scaler;
  std::vector<uint32_t> scaled;
  scaler.Scale(source, sizing, scaled);
  if (scaled.empty())
    return;
  const PixelView part{scaled.data(), sizing.PartWidth(), sizing.PartHeight(), sizing.PartWidth()};
  LayOver(part, target, box.left + sizing.PartLeft, box.top + sizing.PartTop);
}

}  // namespace qv::win
