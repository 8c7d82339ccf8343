#pragma once

#include <cstdint>

#include "core/minimize/pixel_view.h"
#include "core/util/geometry_types.h"

namespace qv {

// Where a minimize animation runs: the window's screen rectangle when it was
// minimized and the screen rectangle of its dock slot. The frame surface
// covers the screen, so screen and surface coordinates are the same.
struct MinimizePath {
  Rect Window;
  Rect Target;
};

enum class MinimizeEffect : uint8_t { Default = 0, Genie = 1 };

// Copies `count` pixels' worth of `source` (a row `sourceWidth` wide) into
// `destination` (a row `destinationWidth` wide) from column `start`, nearest
// neighbour in 16.16 fixed point, all four bytes, no blending. Columns off
// the destination are skipped.
void ScaleRow(const uint32_t* source, uint32_t* destination, int32_t sourceWidth,
              int32_t destinationWidth, int64_t start, int64_t count);

// The whole capture stretched (nearest neighbour, no blending) into `box`;
// whatever falls off the frame is dropped.
void StretchInto(ConstPixelView capture, PixelView frame, const Rect& box);

// The rectangle between the window and the slot at progress t.
Rect DefaultFrameRect(const MinimizePath& path, float t);

// The capture shrinking and moving as a rectangle.
void DefaultFrame(ConstPixelView capture, PixelView frame, const MinimizePath& path, float t);

// The capture poured into the slot row by row: it slides down with its
// lower rows narrowing until t = 0.3, then drains into the slot.
void GenieFrame(ConstPixelView capture, PixelView frame, const MinimizePath& path, float t);

// One whole frame of the animation: the surface cleared, then at step 0 the
// capture where the window stood, at other steps the effect's routine at
// t = step / stepCount. Unknown effects leave the frame clear.
void DrawMinimizeFrame(ConstPixelView capture, PixelView frame, const MinimizePath& path,
                       uint8_t effect, int32_t step, int32_t stepCount);

// Progress of a step as the animation computes it: single precision.
float StepProgress(int32_t step, int32_t stepCount);

}  // namespace qv
