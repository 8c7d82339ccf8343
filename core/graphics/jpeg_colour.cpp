/*
 * Turns the component planes of a decoded frame, one sample per block, into eighth-size pixels.
 * ModelOf picks the conversion; ComposePixels then gathers one sample per component for each pixel
 * and hands them to Convert. A frame may have at most three components, the size of the row and
 * sample arrays.
 */
#include "core/graphics/jpeg_colour.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace qv::jpeg {
namespace {

// JFIF's conversion in 16.16 fixed point.
constexpr int kCrToR = 91881;   // 1.402
constexpr int kCbToG = 22554;   // 0.344136
constexpr int kCrToG = 46802;   // 0.714136
constexpr int kCbToB = 116130;  // 1.772
// Half of 1 << 16, added before the shift so that it rounds to the nearest value instead of down.
constexpr int kHalf = 1 << 15;

uint8_t Clamp(int value) {
  return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

Argb FromYCbCr(int y, int cb, int cr) {
  cb -= 128;
  cr -= 128;
  // Strong colours leave the byte range, hence the clamping: y 255 with cr 255 gives red 255 + 178
  // = 433, stored as 255.
  return RgbToArgb(Clamp(y + ((kCrToR * cr + kHalf) >> 16)),
                   Clamp(y - ((kCbToG * cb + kCrToG * cr + kHalf) >> 16)),
                   Clamp(y + ((kCbToB * cb + kHalf) >> 16)));
}

Argb Convert(ColourModel model, const std::array<uint8_t, 3>& s) {
  switch (model) {
    case ColourModel::Grey:
      return RgbToArgb(s[0], s[0], s[0]);
    case ColourModel::Rgb:
      return RgbToArgb(s[0], s[1], s[2]);
    case ColourModel::YCbCr:
      break;
  }
  return FromYCbCr(s[0], s[1], s[2]);
}

}  // namespace

ColourModel ModelOf(const Frame& frame, const Tables& tables) {
  if (frame.components.size() == 1)
    return ColourModel::Grey;
  // Transform 0 alone selects RGB; any other value is read as YCbCr.
  return tables.adobeTransform == 0 ? ColourModel::Rgb : ColourModel::YCbCr;
}

std::vector<Argb> ComposePixels(const Frame& frame, ColourModel model) {
  const int width = (frame.width + 7) / 8;
  const int height = (frame.height + 7) / 8;
  const size_t count = frame.components.size();
  // Which block of each component's plane covers each column.
  std::vector<int> columns(static_cast<size_t>(width) * count);
  // With hMax 2, a component whose h is 1 gets columns 0, 0, 1, 1, so each sample covers two
  // pixels.
  for (size_t i = 0; i < count; ++i)
    for (int x = 0; x < width; ++x)
      columns[i * width + x] = x * frame.components[i].h / frame.hMax;
  std::vector<Argb> pixels(static_cast<size_t>(width) * height);
  Argb* out = pixels.data();
  std::array<const uint8_t*, 3> rows{};
  std::array<uint8_t, 3> samples{};
  for (int y = 0; y < height; ++y) {
    for (size_t i = 0; i < count; ++i) {
      const Component& c = frame.components[i];
      // Rows of a plane lie blocksWide apart, whatever the picture's width.
      rows[i] = c.plane.data() + static_cast<size_t>(y * c.v / frame.vMax) * c.blocksWide;
    }
    for (int x = 0; x < width; ++x) {
      for (size_t i = 0; i < count; ++i)
        samples[i] = rows[i][columns[i * width + x]];
      *out++ = Convert(model, samples);
    }
  }
  return pixels;
}

}  // namespace qv::jpeg
