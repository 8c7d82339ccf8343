#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

// The scaling a pointer move is made of, done in memory: GDI+ needs about
// half a millisecond for one icon-sized stretch where this needs a few
// dozen microseconds, and a move redraws up to five slots of two pictures.
namespace qv::win {

// Premultiplied 32-bit pixels (0xAARRGGBB, colours already scaled by
// alpha) in rows `Stride` pixels apart; a bottom-up DIB has a negative
// stride from its top row.
struct PixelView {
  uint32_t* Top = nullptr;  // the first pixel of the top row
  int Width = 0;
  int Height = 0;
  std::ptrdiff_t Stride = 0;

  uint32_t* Row(int y) const { return Top + Stride * y; }
};

// A whole picture scaled into a box of BoxWidth x BoxHeight, of which only
// the part from (PartLeft, PartTop) to (PartRight, PartBottom), in box
// coordinates, is wanted; colours times Brightness (0..1), everything times
// Alpha / 255, as GDI+'s colour matrix would.
struct ScaleSizing {
  int BoxWidth = 0;
  int BoxHeight = 0;
  int PartLeft = 0;
  int PartTop = 0;
  int PartRight = 0;
  int PartBottom = 0;
  uint8_t Alpha = 255;
  float Brightness = 1.0f;

  int PartWidth() const { return PartRight - PartLeft; }
  int PartHeight() const { return PartBottom - PartTop; }
  bool Empty() const { return PartWidth() <= 0 || PartHeight() <= 0 || Alpha == 0; }
  bool operator==(const ScaleSizing&) const = default;
};

// The sizing for drawing into `box` of a target of the given size: the part
// is what of the box lies on the target.
ScaleSizing SizingFor(const RECT& box, int targetWidth, int targetHeight, uint8_t alpha,
                      float brightness);

// The taps of every output of a line of `dstLength` pixels scaled from
// `srcLength`: output i weighs Count[i] source pixels starting at First[i]
// of Taps. Enlarging is bilinear; shrinking weighs every source pixel
// within one output pixel's reach on either side, nearer ones more (a tent
// filter), so shrunken icons do not shimmer.
struct ScaleFilter {
  struct Tap {
    int Index = 0;
    uint32_t Weight = 0;  // out of 256, the taps of one output sum to 256
  };
  std::vector<int> First;
  std::vector<int> Count;
  std::vector<Tap> Taps;

  // The lowest and highest source index that outputs from .. to - 1 reach.
  std::pair<int, int> Reach(int from, int to) const;
};

// Scales pictures; keeps the filters of the sizes it has seen and its
// scratch rows, so that scaling allocates nothing once warm.
class TPictureScaler {
 public:
  // The part of `source` per `sizing`, premultiplied, part width x part
  // height pixels top row first, into `out`. An empty source or sizing gives
  // nothing.
  void Scale(const PixelView& source, const ScaleSizing& sizing, std::vector<uint32_t>& out);

 private:
  const ScaleFilter& FilterFor(int srcLength, int dstLength);
  void ScaleRows(const PixelView& source, const ScaleFilter& across, int from, int to, int lowest,
                 int highest);

  std::map<std::pair<int, int>, ScaleFilter> filters_;
  // Scratch, pixels spread into 16 bits a channel.
  std::vector<uint64_t> line_;
  std::vector<uint64_t> rows_;
  std::vector<uint64_t> sums_;
};

// Lays premultiplied `pixels` (source over) on the target with their
// top-left corner at (x, y); what falls outside the target is left out.
void LayOver(const PixelView& pixels, const PixelView& target, int x, int y);

// Makes the part of `rect` on the target transparent.
void ClearRect(const PixelView& target, const RECT& rect);

// Scales the whole of `source` into `box` of `target` and lays it over
// what is there, for a picture drawn once. Whatever lies outside the
// target is left out; an empty source or box draws nothing.
void ScaleOver(const PixelView& source, const PixelView& target, const RECT& box, uint8_t alpha,
               float brightness);

}  // namespace qv::win
