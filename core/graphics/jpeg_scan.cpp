/*
 * Turns the entropy-coded bits of one scan into averaged samples in the component planes. ShapeOf
 * gathers what the scan needs from frame, tables and scan header; DecodeMcus then walks the MCUs
 * left to right, top to bottom, and each block adds its difference to its channel's predictor. One
 * BitReader serves the whole scan, so a block must use up exactly its own bits or the blocks after
 * it are misread. Indices and table pointers are used unchecked, so the headers must have been
 * accepted first.
 */
#include "core/graphics/jpeg_scan.h"

#include <algorithm>
#include <array>

namespace qv::jpeg {
namespace {

// DC values of 8-bit samples stay well inside this; the clamp only keeps a
// corrupt file's running sum from overflowing.
constexpr int kDcLimit = 2047;
constexpr int kLargestDcSize = 11;

// A component as one scan reads it. In a non-interleaved scan every MCU is
// a single block, whatever the component's sampling factors.
struct Channel {
  const HuffmanTable* dc = nullptr;
  const HuffmanTable* ac = nullptr;
  uint8_t* plane = nullptr;
  int stride = 0;
  int h = 1;
  int v = 1;
  int quant = 0;
  int predictor = 0;
};

struct ScanShape {
  std::array<Channel, 4> channels;
  int count = 0;
  int mcusWide = 0;
  int mcusHigh = 0;
};

// Maps the raw bits to a signed difference; a leading 0 bit means negative. With size 3, 5 stays 5
// but 2 becomes 2 - 8 + 1 = -5. Size must be at least 1, or the shift is by -1.
int Extend(uint32_t bits, int size) {
  const auto value = static_cast<int>(bits);
  return value < (1 << (size - 1)) ? value - (1 << size) + 1 : value;
}

// The block's average sample: the DC coefficient is eight times the mean
// of the level-shifted samples.
uint8_t Average(int dequantised) {
  // Adding 4 rounds to nearest: 20 gives 128 + 3 = 131. The clamp must precede the narrowing,
  // which would wrap.
  return static_cast<uint8_t>(std::clamp(128 + ((dequantised + 4) >> 3), 0, 255));
}

bool SkipAc(BitReader& bits, const HuffmanTable& ac) {
  for (int k = 1; k < 64;) {
    bits.Fill();
    // The shortcut is taken only if it stays inside the block: at k = 60 a reach of 6 falls
    // through to decoding a single code.
    if (const SkipStep& step = ac.Skip(bits.Peek(kSkipBits));
        step.bits != 0 && k + step.reach <= 64) {
      bits.Skip(step.bits);
      k = step.ends ? 64 : k + step.reach;
      continue;
    }
    const int symbol = ac.Decode(bits);
    if (symbol < 0)
      return false;
    const int run = symbol >> 4;
    const int size = symbol & 15;
    // Size 0 ends the block, except with run 15, which stands for 16 zeros and moves k on by 16.
    if (size == 0 && run != 15)
      return true;
    bits.Skip(size);
    k += run + 1;
  }
  return true;
}

bool DecodeBlock(BitReader& bits, Channel& c, uint8_t& sample) {
  bits.Fill();
  const int size = c.dc->Decode(bits);
  if (size < 0 || size > kLargestDcSize)
    return false;
  const int diff = size == 0 ? 0 : Extend(bits.Take(size), size);
  c.predictor = std::clamp(c.predictor + diff, -kDcLimit, kDcLimit);
  sample = Average(c.predictor * c.quant);
  return SkipAc(bits, *c.ac);
}

bool DecodeMcu(BitReader& bits, ScanShape& shape, int mx, int my) {
  for (int i = 0; i < shape.count; ++i) {
    Channel& c = shape.channels[i];
    for (int y = 0; y < c.v; ++y) {
      // With h = 2, MCU column 5 fills block columns 10 and 11.
      uint8_t* row = c.plane + static_cast<ptrdiff_t>(my * c.v + y) * c.stride + mx * c.h;
      for (int x = 0; x < c.h; ++x)
        if (!DecodeBlock(bits, c, row[x]))
          return false;
    }
  }
  return true;
}

int CeilDiv(int a, int b) {
  return (a + b - 1) / b;
}

ScanShape ShapeOf(Frame& frame, const Tables& tables, const ScanHeader& scan) {
  ScanShape shape;
  shape.count = scan.count;
  shape.mcusWide = frame.mcusWide;
  shape.mcusHigh = frame.mcusHigh;
  for (int i = 0; i < scan.count; ++i) {
    Component& component = frame.components[static_cast<size_t>(scan.component[i])];
    Channel& c = shape.channels[i];
    c.dc = &tables.dc[static_cast<size_t>(scan.dcTable[i])];
    c.ac = &tables.ac[static_cast<size_t>(scan.acTable[i])];
    c.plane = component.plane.data();
    c.stride = component.blocksWide;
    c.quant = tables.dcQuant[static_cast<size_t>(component.quantTable)];
    c.h = scan.count == 1 ? 1 : component.h;
    c.v = scan.count == 1 ? 1 : component.v;
    // At width 100 with h and hMax both 2, 13 blocks are coded per row, while the stride stays at
    // the padded 14.
    if (scan.count == 1) {
      // Only the blocks that hold picture, not those that pad out MCUs.
      shape.mcusWide = CeilDiv(CeilDiv(frame.width * component.h, frame.hMax), 8);
      shape.mcusHigh = CeilDiv(CeilDiv(frame.height * component.v, frame.vMax), 8);
    }
  }
  return shape;
}

void StartInterval(ScanShape& shape) {
  for (int i = 0; i < shape.count; ++i)
    shape.channels[i].predictor = 0;
}

JpegFault DecodeMcus(BitReader& bits, ScanShape& shape, int interval) {
  const int total = shape.mcusWide * shape.mcusHigh;
  for (int mcu = 0; mcu < total; ++mcu) {
    // Restart numbers cycle through 0 to 7: with an interval of 4, MCU 4 expects 0 and MCU 36
    // expects 0 again.
    if (interval > 0 && mcu > 0 && mcu % interval == 0) {
      if (!bits.Restart((mcu / interval - 1) % 8))
        return JpegFault::BadData;
      StartInterval(shape);
    }
    if (!DecodeMcu(bits, shape, mcu % shape.mcusWide, mcu / shape.mcusWide))
      return bits.Overran() ? JpegFault::Truncated : JpegFault::BadData;
    if (bits.Overran())
      return JpegFault::Truncated;
  }
  return JpegFault::None;
}

}  // namespace

JpegFault DecodeScan(Frame& frame, const Tables& tables, const ScanHeader& scan,
                     const uint8_t* data, const uint8_t* end, const uint8_t*& stop) {
  ScanShape shape = ShapeOf(frame, tables, scan);
  BitReader bits(data, end);
  const JpegFault fault = DecodeMcus(bits, shape, tables.restartInterval);
  stop = bits.Position();
  return fault;
}

}  // namespace qv::jpeg
