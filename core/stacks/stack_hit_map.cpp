/*
 * Keeps one byte per window pixel that tells which entry is drawn there, 0 meaning none. Reset
 * sizes the map, Put stamps each turned picture's opaque pixels into it, and At reads a pixel back
 * for EntryOfHit to turn into a list position. Stamps overwrite earlier ones, so they must be put
 * in drawing order for the topmost picture to win.
 */
#include "core/stacks/stack_hit_map.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qv {

void TStackHitMap::Reset(int32_t width, int32_t height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  // The cast comes first so that the product is computed in size_t and not in 32 bits.
  cells_.assign(static_cast<size_t>(width_) * height_, 0);
}

void TStackHitMap::Clear() {
  std::fill(cells_.begin(), cells_.end(), uint8_t{0});
}

namespace {

struct Turn {
  double Cos;
  double Sin;
};

// The box the turned target covers, clipped to the map.
Rect CoveredBox(const TStackHitMap::Stamp& s, Turn t, int32_t width, int32_t height) {
  const double xs[2] = {static_cast<double>(s.Target.Left), static_cast<double>(s.Target.Right)};
  const double ys[2] = {static_cast<double>(s.Target.Top), static_cast<double>(s.Target.Bottom)};
  double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
  for (double x : xs) {
    for (double y : ys) {
      const double dx = x - s.CentreX, dy = y - s.CentreY;
      const double px = s.CentreX + dx * t.Cos - dy * t.Sin;
      const double py = s.CentreY + dx * t.Sin + dy * t.Cos;
      minX = std::min(minX, px), maxX = std::max(maxX, px);
      minY = std::min(minY, py), maxY = std::max(maxY, py);
    }
  }
  // The extra pixel at right and bottom makes these bounds exclusive. Clipping to the map here is
  // what lets Put write cells without checking each index.
  return {std::max(0, static_cast<int32_t>(std::floor(minX))),
          std::max(0, static_cast<int32_t>(std::floor(minY))),
          std::min(width, static_cast<int32_t>(std::ceil(maxX)) + 1),
          std::min(height, static_cast<int32_t>(std::ceil(maxY)) + 1)};
}

}  // namespace

void TStackHitMap::Put(const Stamp& s, uint8_t hitIndex) {
  if (s.Alpha == nullptr || s.Width <= 0 || s.Height <= 0 || s.Target.Width() <= 0 ||
      s.Target.Height() <= 0) {
    return;
  }
  const double radians = s.Angle * std::numbers::pi / 180;
  const Turn turn{std::cos(radians), std::sin(radians)};
  const Rect box = CoveredBox(s, turn, width_, height_);
  const double scaleX = static_cast<double>(s.Width) / s.Target.Width();
  const double scaleY = static_cast<double>(s.Height) / s.Target.Height();
  for (int32_t y = box.Top; y < box.Bottom; ++y) {
    for (int32_t x = box.Left; x < box.Right; ++x) {
      // Back from the window pixel's centre to the unturned target.
      const double dx = x + 0.5 - s.CentreX, dy = y + 0.5 - s.CentreY;
      // Turning back from each window pixel, rather than forward from each picture pixel, leaves
      // no holes when the picture is enlarged or turned.
      const double ux = s.CentreX + dx * turn.Cos + dy * turn.Sin;
      const double uy = s.CentreY - dx * turn.Sin + dy * turn.Cos;
      // floor keeps a point just left of the target negative, where a plain cast would pull it
      // into column 0. A 48 pixel mask on a 96 pixel target has scale 0.5, so offset 10.5 reads
      // column 5.
      const auto sx = static_cast<int32_t>(std::floor((ux - s.Target.Left) * scaleX));
      const auto sy = static_cast<int32_t>(std::floor((uy - s.Target.Top) * scaleY));
      if (sx < 0 || sy < 0 || sx >= s.Width || sy >= s.Height)
        continue;
      // Transparent pixels write nothing, so an entry underneath can still be hit through them.
      if (s.Alpha[static_cast<size_t>(sy) * s.Width + sx] != 0)
        cells_[static_cast<size_t>(y) * width_ + x] = hitIndex;
    }
  }
}

uint8_t TStackHitMap::At(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_)
    return 0;
  return cells_[static_cast<size_t>(y) * width_ + x];
}

int32_t EntryOfHit(uint8_t hitIndex, int32_t entries) {
  // An index beyond the current entries, such as one stamped before the list shrank, gives -1.
  if (hitIndex == 0 || hitIndex > entries)
    return -1;
  return hitIndex - 1;
}

uint8_t HitIndexOf(int32_t position) {
  // Position 254 becomes 255, the last value a byte holds; later positions get 0 and cannot be
  // hit.
  return position >= 0 && position < 255 ? static_cast<uint8_t>(position + 1) : 0;
}

}  // namespace qv
