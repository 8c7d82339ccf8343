/*
 * Parses the bodies of marker segments into Frame, Tables and ScanHeader, checking each value
 * before it is used as an index or a size. ReadFrame records the components and allocates their
 * planes, while the table readers fill numbered slots and mark them defined. ReadScanHeader ties
 * the two together, so the frame and the tables a scan names must have been read before it. The
 * scan decoder relies on these checks and does not repeat them. Each body starts after the
 * segment's length field.
 */
#include "core/graphics/jpeg_segments.h"

#include <algorithm>

namespace qv::jpeg {
namespace {

// A gigapixel picture: more than a thumbnail is worth the memory for.
constexpr int64_t kMaxEighthPixels = int64_t{1} << 24;

// Big-endian, as JPEG stores its numbers: 0x01 0x2C gives 300. The caller must have checked that
// both bytes exist.
int U16(Bytes b, size_t at) {
  return b[at] << 8 | b[at + 1];
}

int CeilDiv(int64_t a, int64_t b) {
  return static_cast<int>((a + b - 1) / b);
}

JpegFault ReadComponents(Bytes body, Frame& frame) {
  const int count = body[5];
  if (count != 1 && count != 3)
    return JpegFault::Components;
  if (body.size() != 6 + 3 * static_cast<size_t>(count))
    return JpegFault::BadHeader;
  for (int i = 0; i < count; ++i) {
    const Bytes c = body.subspan(6 + 3 * static_cast<size_t>(i), 3);
    Component component;
    component.id = c[0];
    // The sampling factors share a byte: 0x21 means h = 2 and v = 1. Zero is refused below because
    // the maxima and block counts are built from them.
    component.h = c[1] >> 4;
    component.v = c[1] & 15;
    component.quantTable = c[2];
    if (component.h < 1 || component.h > 4 || component.v < 1 || component.v > 4 ||
        component.quantTable > 3)
      return JpegFault::BadHeader;
    // Scans select components by id, so a duplicate would make that lookup ambiguous.
    for (const Component& other : frame.components)
      if (other.id == component.id)
        return JpegFault::BadHeader;
    frame.hMax = std::max(frame.hMax, component.h);
    frame.vMax = std::max(frame.vMax, component.v);
    frame.components.push_back(component);
  }
  return JpegFault::None;
}

// Blocks a non-interleaved scan of the component covers, which is all that
// a file must hold for it.
int64_t CodedBlocks(const Frame& frame, const Component& c) {
  const int64_t wide = CeilDiv(CeilDiv(int64_t{frame.width} * c.h, frame.hMax), 8);
  const int64_t high = CeilDiv(CeilDiv(int64_t{frame.height} * c.v, frame.vMax), 8);
  return wide * high;
}

// Needs the final hMax and vMax, so it runs after all components are read. Both size limits are
// tested before any plane is allocated, so a header claiming a huge picture costs no memory.
JpegFault SizePlanes(size_t fileSize, Frame& frame) {
  if (frame.width == 0 || frame.height == 0 ||
      int64_t{CeilDiv(frame.width, 8)} * CeilDiv(frame.height, 8) > kMaxEighthPixels)
    return JpegFault::BadSize;
  int64_t blocks = 0;
  for (const Component& c : frame.components)
    blocks += CodedBlocks(frame, c);
  // Two bits a block make four blocks a byte: a 1000-byte file is refused above 4000 blocks.
  if (blocks > 4 * static_cast<int64_t>(fileSize))
    return JpegFault::BadSize;
  // Rounds up to whole MCUs, since an interleaved scan writes the padding blocks too. Width 100
  // with hMax 2 gives 7 MCUs, so a component with h = 2 gets 14 blocks a row.
  frame.mcusWide = CeilDiv(frame.width, 8 * frame.hMax);
  frame.mcusHigh = CeilDiv(frame.height, 8 * frame.vMax);
  for (Component& c : frame.components) {
    c.blocksWide = frame.mcusWide * c.h;
    c.blocksHigh = frame.mcusHigh * c.v;
    // Blocks that no scan writes keep 128, the middle of the sample range.
    c.plane.assign(static_cast<size_t>(c.blocksWide) * c.blocksHigh, 128);
  }
  return JpegFault::None;
}

// Resolves one id and table pair of the scan header into entry i of the scan. Entries before i
// must already be filled, as they are searched for a repeated component.
JpegFault ReadScanComponent(Bytes selector, const Frame& frame, const Tables& tables, int i,
                            ScanHeader& scan) {
  const auto found = std::find_if(frame.components.begin(), frame.components.end(),
                                  [&](const Component& c) { return c.id == selector[0]; });
  if (found == frame.components.end())
    return JpegFault::BadHeader;
  const int index = static_cast<int>(found - frame.components.begin());
  for (int j = 0; j < i; ++j)
    if (scan.component[j] == index)
      return JpegFault::BadHeader;
  scan.component[i] = index;
  scan.dcTable[i] = selector[1] >> 4;
  scan.acTable[i] = selector[1] & 15;
  // The range tests come first because the slots index arrays of four. The quantisation slot was
  // already limited to 3 when the frame was read.
  if (scan.dcTable[i] > 3 || scan.acTable[i] > 3 || !tables.dcDefined[scan.dcTable[i]] ||
      !tables.acDefined[scan.acTable[i]] || !tables.quantDefined[found->quantTable])
    return JpegFault::BadTable;
  return JpegFault::None;
}

}  // namespace

// Expects an SOFn marker: any other value would land in the default case and be reported as
// arithmetic coding.
JpegFault FrameKindFault(uint8_t marker) {
  switch (marker) {
    case 0xC0:
    case 0xC1:
      return JpegFault::None;
    case 0xC2:
      return JpegFault::Progressive;
    case 0xC3:
      return JpegFault::Lossless;
    case 0xC5:
    case 0xC6:
    case 0xC7:
      return JpegFault::Hierarchical;
    default:
      return JpegFault::Arithmetic;  // 0xC9 to 0xCF, but for the DAC and JPG markers
  }
}

JpegFault ReadFrame(Bytes body, size_t fileSize, Frame& frame) {
  // A filled component list means a frame was already read, so a second one is refused.
  if (!frame.components.empty() || body.size() < 6)
    return JpegFault::BadHeader;
  if (body[0] != 8)
    return JpegFault::Precision;
  frame.height = U16(body, 1);
  frame.width = U16(body, 3);
  if (const JpegFault fault = ReadComponents(body, frame); fault != JpegFault::None)
    return fault;
  return SizePlanes(fileSize, frame);
}

JpegFault ReadHuffmanTables(Bytes body, Tables& tables) {
  // One segment may carry several tables back to back; each pass cuts one off the front until
  // nothing is left.
  while (!body.empty()) {
    if (body.size() < 17)
      return JpegFault::BadTable;
    const int kind = body[0] >> 4;
    const int slot = body[0] & 15;
    const std::span<const uint8_t, 16> counts = body.subspan<1, 16>();
    size_t total = 0;
    for (uint8_t n : counts)
      total += n;
    // The size is known to be at least 17 here, so the unsigned subtraction cannot wrap.
    if (kind > 1 || slot > 3 || body.size() - 17 < total)
      return JpegFault::BadTable;
    HuffmanTable& table = kind == 0 ? tables.dc[slot] : tables.ac[slot];
    if (!table.Build(counts, body.subspan(17, total)))
      return JpegFault::BadTable;
    // Only AC codes are stepped over in bulk, so DC tables go without these steps.
    if (kind == 1)
      table.BuildSkipSteps();
    (kind == 0 ? tables.dcDefined : tables.acDefined)[slot] = true;
    body = body.subspan(17 + total);
  }
  return JpegFault::None;
}

JpegFault ReadQuantTables(Bytes body, Tables& tables) {
  while (!body.empty()) {
    const int precision = body[0] >> 4;
    const int slot = body[0] & 15;
    // One byte for precision and slot, then 64 entries of one or two bytes: 65 or 129 in total.
    const size_t size = 1 + 64 * (precision + 1);
    if (precision > 1 || slot > 3 || body.size() < size)
      return JpegFault::BadTable;
    tables.dcQuant[slot] = precision == 0 ? body[1] : U16(body, 1);
    tables.quantDefined[slot] = true;
    body = body.subspan(size);
  }
  return JpegFault::None;
}

JpegFault ReadRestartInterval(Bytes body, Tables& tables) {
  if (body.size() != 2)
    return JpegFault::BadHeader;
  // An interval of 0 turns restarts off.
  tables.restartInterval = U16(body, 0);
  return JpegFault::None;
}

void ReadAdobe(Bytes body, Tables& tables) {
  constexpr uint8_t kAdobe[] = {'A', 'd', 'o', 'b', 'e'};
  // The transform flag is byte 11, hence the minimum of 12. Other segments leave the field as it
  // was.
  if (body.size() >= 12 && std::equal(std::begin(kAdobe), std::end(kAdobe), body.begin()))
    tables.adobeTransform = body[11];
}

JpegFault ReadScanHeader(Bytes body, const Frame& frame, const Tables& tables, ScanHeader& scan) {
  if (frame.components.empty() || body.empty())
    return JpegFault::BadHeader;
  scan.count = body[0];
  // The fixed part is the count and three closing band bytes, with two bytes per component
  // between: 10 bytes for three components.
  if (scan.count < 1 || scan.count > static_cast<int>(frame.components.size()) ||
      body.size() != 4 + 2 * static_cast<size_t>(scan.count))
    return JpegFault::BadHeader;
  int blocksPerMcu = 0;
  for (int i = 0; i < scan.count; ++i) {
    const JpegFault fault =
        ReadScanComponent(body.subspan(1 + 2 * static_cast<size_t>(i), 2), frame, tables, i, scan);
    if (fault != JpegFault::None)
      return fault;
    const Component& c = frame.components[static_cast<size_t>(scan.component[i])];
    blocksPerMcu += c.h * c.v;
  }
  // Baseline scans carry all 64 coefficients at full precision.
  const Bytes band = body.subspan(1 + 2 * static_cast<size_t>(scan.count));
  if (band[0] != 0 || band[1] != 63 || band[2] != 0)
    return JpegFault::BadHeader;
  // An MCU may hold at most 10 blocks; factors 2x2, 1x1 and 1x1 make 6. A scan of one component is
  // exempt because its MCU is a single block whatever its factors.
  if (scan.count > 1 && blocksPerMcu > 10)
    return JpegFault::BadHeader;
  return JpegFault::None;
}

}  // namespace qv::jpeg
