#pragma once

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
// one character and is never split.
std::wstring FitTextToWidth(Gdiplus::GpGraphics* graphics, Gdiplus::GpFont* font,
                            Gdiplus::GpStringFormat* format, std::wstring_view text, float limit,
                            bool& truncated);

}  // namespace qv::win
