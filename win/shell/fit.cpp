#include "win/shell/fit.h"

#include <algorithm>
#include <cstddef>

namespace qv::win {
namespace {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

bool IsHighSurrogate(wchar_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}

// Length in UTF-16 units of the character that starts at `i`.
std::size_t CharacterLength(std::wstring_view text, std::size_t i) {
  return IsHighSurrogate(text[i]) && i + 1 < text.size() ? 2 : 1;
}

float CharacterWidth(GpGraphics* graphics, GpFont* font, GpStringFormat* format,
                     std::wstring_view character) {
  const RectF layout(0, 0, 0, 0);
  RectF box(0, 0, 0, 0);
  GdipMeasureString(graphics, character.data(), static_cast<INT>(character.size()), font, &layout,
                    format, &box, nullptr, nullptr);
  return box.Width;
}

}  // namespace

double FitScale(int boxWidth, int boxHeight, int pictureWidth, int pictureHeight) {
  if (pictureWidth <= 0 || pictureHeight <= 0)
    return 0.0;
  return std::min(static_cast<double>(boxWidth) / pictureWidth,
                  static_cast<double>(boxHeight) / pictureHeight);
}

std::wstring FitTextToWidth(GpGraphics* graphics, GpFont* font, GpStringFormat* format,
                            std::wstring_view text, float limit, bool& truncated) {
  // Walk to just past the character with which the sum first exceeds the
  // limit; `measured` counts characters, `end` UTF-16 units.
  float sum = 0;
  std::size_t end = 0;
  std::size_t measured = 0;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); i += CharacterLength(text, i))
    ++characters;
  while (end < text.size()) {
    const std::size_t length = CharacterLength(text, end);
    sum += CharacterWidth(graphics, font, format, text.substr(end, length));
    end += length;
    ++measured;
    if (sum > limit)
      break;
  }
  truncated = measured + 1 < characters;
  if (!truncated)
    return std::wstring(text);
  // One character more than were measured, then the ellipsis.
  end += CharacterLength(text, end);
  return std::wstring(text.substr(0, end)) + L"...";
}

}  // namespace qv::win
