#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/graphics/jpeg_huffman.h"
#include "core/graphics/jpeg_reduced.h"

// The marker segments a baseline JPEG needs, read into plain records.
namespace qv::jpeg {

using Bytes = std::span<const uint8_t>;

struct Component {
  int id = 0;
  int h = 1;  // sampling factors
  int v = 1;
  int quantTable = 0;
  // One sample per 8x8 block, the block's average, for whole MCUs.
  int blocksWide = 0;
  int blocksHigh = 0;
  std::vector<uint8_t> plane;
  bool scanned = false;
};

struct Frame {
  int width = 0;
  int height = 0;
  int hMax = 1;
  int vMax = 1;
  int mcusWide = 0;  // of an interleaved scan
  int mcusHigh = 0;
  std::vector<Component> components;
};

struct Tables {
  std::array<HuffmanTable, 4> dc;
  std::array<HuffmanTable, 4> ac;
  std::array<bool, 4> dcDefined{};
  std::array<bool, 4> acDefined{};
  // Only the first entry of a quantisation table matters at an eighth.
  std::array<int, 4> dcQuant{};
  std::array<bool, 4> quantDefined{};
  int restartInterval = 0;
  int adobeTransform = -1;  // -1 without an Adobe segment
};

struct ScanHeader {
  int count = 0;
  std::array<int, 4> component{};  // indices into Frame::components
  std::array<int, 4> dcTable{};
  std::array<int, 4> acTable{};
};

// Why a frame of this kind (an SOFn marker) cannot be read; None for
// baseline and extended sequential Huffman frames.
JpegFault FrameKindFault(uint8_t marker);

// The frame header, with the component planes allocated. `fileSize` bounds
// the size: every block takes at least two bits of the file.
JpegFault ReadFrame(Bytes body, size_t fileSize, Frame& frame);
JpegFault ReadHuffmanTables(Bytes body, Tables& tables);
JpegFault ReadQuantTables(Bytes body, Tables& tables);
JpegFault ReadRestartInterval(Bytes body, Tables& tables);
void ReadAdobe(Bytes body, Tables& tables);
JpegFault ReadScanHeader(Bytes body, const Frame& frame, const Tables& tables, ScanHeader& scan);

}  // namespace qv::jpeg
