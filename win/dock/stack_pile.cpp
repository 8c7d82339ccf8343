#include "win/dock/stack_pile.h"

#include <iterator>
#include <list>

#include "core/util/rounding.h"
#include "win/dock/item_looks.h"
#include "win/dock/picture_ops.h"

namespace qv::win {
namespace {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

// At most four entries are piled: the hindmost has three in front of it.
constexpr int kPileDepth = 3;
// A stack icon's frame, in 512ths of the icon, that the pile sits inside.
constexpr int kPileInset = 50;

// The entry at which the pile starts (the hindmost one drawn) and how many
// piled entries stand in front of it. The open-folder entry never counts.
std::list<TStack>::const_iterator HindmostPiled(const std::list<TStack>& entries, int& inFront) {
  auto entry = entries.begin();
  inFront = 0;
  while (std::next(entry) != entries.end() && inFront < kPileDepth) {
    if (!entry->IsOpenFolder)
      ++inFront;
    ++entry;
  }
  return entry;
}

}  // namespace

BitmapPtr ComposePile(const TDock& stack, int width, int depth) {
  BitmapPtr pile = BlankPicture(width, depth + kPileRise);
  if (stack.StackWindow != nullptr || stack.StackItems.empty())
    return pile;
  const GdipGraphicsOwner graphics = OpenGraphics(*pile);
  GdipSetInterpolationMode(graphics.get(), InterpolationModeHighQualityBicubic);
  const int m =
      stack.StackIconImage ? static_cast<int>(RoundHalfEven(int64_t{width} * kPileInset, 512)) : 0;
  int n = 0;
  auto entry = HindmostPiled(stack.StackItems, n);
  // Back to front, so that the first entry ends up in front.
  for (;;) {
    if (!entry->IsOpenFolder) {
      const auto drop = static_cast<int>(RoundHalfEven((kPileDepth - n) * kPileRise, kPileDepth));
      if (entry->Image) {
        const RECT box{m, m + drop, width - m, drop + depth - m};
        DrawWhole(graphics.get(), entry->Image->Handle(), box);
      }
      --n;
    }
    if (n < 0 || entry == stack.StackItems.begin())
      break;
    --entry;
  }
  if (stack.StackIconImage)
    DrawWhole(graphics.get(), stack.StackIconImage->Handle(),
              RECT{0, kPileRise, width, kPileRise + depth});
  return pile;
}

}  // namespace qv::win
