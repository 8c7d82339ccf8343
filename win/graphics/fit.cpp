#include "win/graphics/fit.h"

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

// A caption is never wider than this, whatever limit it is given.
constexpr float kWidestLimit = 65536.0f;

// One character per pixel of the limit, and at least one.
std::size_t MostMeasured(float limit) {
  if (!(limit > 0))
    return 1;
  return static_cast<std::size_t>(std::min(limit, kWidestLimit)) + 1;
}

bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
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
  const CharacterMeasure measure = [&](std::wstring_view character) {
    return CharacterWidth(graphics, font, format, character);
  };
  return FitTextToWidth(text, limit, measure, truncated);
}

std::wstring FitTextToWidth(std::wstring_view text, float limit, const CharacterMeasure& measure,
                            bool& truncated) {
  // Walk to just past the character with which the sum first exceeds the
  // limit; `measured` counts characters, `end` UTF-16 units.
  const std::size_t most = MostMeasured(limit);
  float sum = 0;
  std::size_t end = 0;
  std::size_t measured = 0;
  while (end < text.size() && measured < most) {
    const std::size_t length = CharacterLength(text, end);
    sum += measure(text.substr(end, length));
    end += length;
    ++measured;
    if (sum > limit)
      break;
  }
  // Cut when two or more characters follow the measured ones: one more is
  // kept, then the ellipsis.
  const std::size_t kept = end < text.size() ? end + CharacterLength(text, end) : end;
  truncated = kept < text.size();
  if (!truncated)
    return std::wstring(text);
  return std::wstring(text.substr(0, kept)) + L"...";
}

std::string_view FittingPrefix(std::string_view utf8, float limit) {
  // The fitting looks at no more than the measured characters, the one kept
  // after them and one to tell whether more follow. A character is at most
  // four bytes of UTF-8, and the cut may halve one more.
  const std::size_t bytes = 4 * (MostMeasured(limit) + 3);
  if (utf8.size() <= bytes)
    return utf8;
  std::size_t end = bytes;
  while (end > 0 && IsContinuationByte(utf8[end]))
    --end;
  return utf8.substr(0, end);
}

}  // namespace qv::win
