#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "win/graphics/gdiplus_api.h"

namespace qv::win {

// The scale that fits a picture into a box keeping its shape: the smaller of
// box width / picture width and box height / picture height. 0 when the
// picture has no area, so a broken picture is drawn at no size instead of
// dividing by zero. Pure arithmetic: any thread may call it.
double FitScale(int boxWidth, int boxHeight, int pictureWidth, int pictureHeight);

// The caption to draw within `limit` pixels: the characters are measured one
// by one; when the running sum passes the limit before the end of the text,
// the text is cut one character after the one that passed it and "..." is
// added (the historic look of stack captions). A surrogate pair counts as
// one character and is never split. No caption shows more characters than
// the limit has pixels, so a text of characters without width is cut there
// too: however long the text, only its start is ever measured.
std::wstring FitTextToWidth(Gdiplus::GpGraphics* graphics, Gdiplus::GpFont* font,
                            Gdiplus::GpStringFormat* format, std::wstring_view text, float limit,
                            bool& truncated);

// The width in pixels of one character (one UTF-16 unit or a surrogate pair).
using CharacterMeasure = std::function<float(std::wstring_view character)>;

// The same fitting with the measuring supplied by the caller.
std::wstring FitTextToWidth(std::wstring_view text, float limit, const CharacterMeasure& measure,
                            bool& truncated);

// The start of a UTF-8 text that holds all FitTextToWidth can use of it
// within `limit`: the rest need not even be converted.
std::string_view FittingPrefix(std::string_view utf8, float limit);

}  // namespace qv::win
