#pragma once

#include <cstdint>

namespace qv {

// A colour as 0xAARRGGBB. Stored little-endian, a pixel reads blue, green,
// red, alpha in memory, which is what 32-bit DIB sections and GDI+ expect.
using Argb = uint32_t;

constexpr Argb ComposeArgb(uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
  return (Argb{a} << 24) | (Argb{r} << 16) | (Argb{g} << 8) | Argb{b};
}

constexpr Argb RgbToArgb(uint8_t r, uint8_t g, uint8_t b) {
  return ComposeArgb(0xFF, r, g, b);
}

constexpr uint8_t AlphaOf(Argb c) {
  return static_cast<uint8_t>(c >> 24);
}

// The same colour with red, green and blue scaled by its alpha, rounded to
// the nearest byte (c·a/255 never falls on a half, so there is no tie). Per-
// pixel-alpha windows take pixels in this form.
constexpr Argb PremultiplyArgb(Argb c) {
  const uint32_t a = c >> 24;
  auto scale = [a](uint32_t channel) { return (channel * a + 127) / 255; };
  return (a << 24) | (scale((c >> 16) & 0xFF) << 16) | (scale((c >> 8) & 0xFF) << 8) |
         scale(c & 0xFF);
}

static_assert(RgbToArgb(0x12, 0x34, 0x56) == 0xFF123456);
static_assert(ComposeArgb(0x80, 0xFF, 0, 0x01) == 0x80FF0001);
static_assert(PremultiplyArgb(0xFF123456) == 0xFF123456);
static_assert(PremultiplyArgb(0x80FF0000) == 0x80800000);
static_assert(PremultiplyArgb(0x00FFFFFF) == 0);

}  // namespace qv
