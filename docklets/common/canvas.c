/*
 * Draws a square picture off screen. CanvasBegin makes a bitmap and a graphics object over it, the
 * drawing functions paint through that object, and CanvasFinish releases it and hands over the
 * bitmap. Drawing is valid only between a successful CanvasBegin and CanvasFinish. Each drawing
 * function creates the GDI+ objects it needs and deletes them before it returns; if one can't be
 * made, it draws nothing and reports nothing.
 */
#include "docklets/common/canvas.h"

BOOL CanvasBegin(Canvas* canvas, int size) {
  canvas->Bitmap = NULL;
  canvas->Graphics = NULL;
  canvas->Size = size;
  /* Stride 0 with no pixel pointer makes GDI+ allocate the pixels itself. */
  if (GdipCreateBitmapFromScan0(size, size, 0, PixelFormat32bppARGB, NULL, &canvas->Bitmap) != Ok)
    return FALSE;
  if (GdipGetImageGraphicsContext((GpImage*)canvas->Bitmap, &canvas->Graphics) != Ok) {
    /* A caller that gets FALSE has no picture to finish, so the bitmap must be released here. */
    GdipDisposeImage((GpImage*)canvas->Bitmap);
    canvas->Bitmap = NULL;
    return FALSE;
  }
  GdipGraphicsClear(canvas->Graphics, 0);
  GdipSetSmoothingMode(canvas->Graphics, SmoothingModeAntiAlias);
  /* Grid-fitted ClearType would leave coloured fringes on the dock's
   * transparent background. */
  GdipSetTextRenderingHint(canvas->Graphics, TextRenderingHintAntiAlias);
  return TRUE;
}

GpImage* CanvasFinish(Canvas* canvas) {
  GpImage* image = (GpImage*)canvas->Bitmap;
  /* Only the graphics object is deleted; the bitmap lives on and now belongs to the caller. */
  GdipDeleteGraphics(canvas->Graphics);
  canvas->Graphics = NULL;
  canvas->Bitmap = NULL;
  return image;
}

void CanvasFillEllipse(Canvas* canvas, ARGB color, REAL x, REAL y, REAL width, REAL height) {
  GpSolidFill* brush = NULL;
  if (GdipCreateSolidFill(color, &brush) != Ok)
    return;
  GdipFillEllipse(canvas->Graphics, (GpBrush*)brush, x, y, width, height);
  GdipDeleteBrush((GpBrush*)brush);
}

void CanvasDrawEllipse(Canvas* canvas, ARGB color, REAL pen, REAL x, REAL y, REAL width,
                       REAL height) {
  GpPen* line = NULL;
  if (GdipCreatePen1(color, pen, UnitPixel, &line) != Ok)
    return;
  GdipDrawEllipse(canvas->Graphics, line, x, y, width, height);
  GdipDeletePen(line);
}

/* Joins four quarter arcs clockwise from the top left. GDI+ adds the straight edges between them,
   and closing the figure adds the left one. Each arc is given by the square around its full
   circle: with x 4, width 120 and radius 18, d is 36 and the right-hand squares start at 4 + 120 -
   36 = 88. */
void CanvasFillRoundRect(Canvas* canvas, ARGB color, REAL x, REAL y, REAL width, REAL height,
                         REAL radius) {
  GpPath* path = NULL;
  GpSolidFill* brush = NULL;
  const REAL d = 2 * radius;
  if (GdipCreatePath(FillModeAlternate, &path) != Ok)
    return;
  GdipAddPathArc(path, x, y, d, d, 180, 90);
  GdipAddPathArc(path, x + width - d, y, d, d, 270, 90);
  GdipAddPathArc(path, x + width - d, y + height - d, d, d, 0, 90);
  GdipAddPathArc(path, x, y + height - d, d, d, 90, 90);
  GdipClosePathFigure(path);
  if (GdipCreateSolidFill(color, &brush) == Ok) {
    GdipFillPath(canvas->Graphics, (GpBrush*)brush, path);
    GdipDeleteBrush((GpBrush*)brush);
  }
  GdipDeletePath(path);
}

void CanvasLine(Canvas* canvas, ARGB color, REAL pen, REAL x1, REAL y1, REAL x2, REAL y2) {
  GpPen* line = NULL;
  if (GdipCreatePen1(color, pen, UnitPixel, &line) != Ok)
    return;
  GdipSetPenStartCap(line, LineCapRound);
  GdipSetPenEndCap(line, LineCapRound);
  GdipDrawLine(canvas->Graphics, line, x1, y1, x2, y2);
  GdipDeletePen(line);
}

void CanvasText(Canvas* canvas, const wchar_t* text, ARGB color, REAL pixels, INT style, REAL x,
                REAL y, REAL width, REAL height) {
  GpFontFamily* family = NULL;
  GpFont* font = NULL;
  GpStringFormat* format = NULL;
  GpSolidFill* brush = NULL;
  RectF box = {x, y, width, height};
  /* Arial is on every Windows; Wine may lack the generic sans-serif face. */
  if (GdipCreateFontFamilyFromName(L"Arial", NULL, &family) != Ok &&
      GdipGetGenericFontFamilySansSerif(&family) != Ok)
    return;
  /* The chain stops at the first failure and leaves the later pointers NULL, so the checks below
     free only what was made. */
  if (GdipCreateFont(family, pixels, style, UnitPixel, &font) == Ok &&
      GdipCreateStringFormat(StringFormatFlagsNoWrap, LANG_NEUTRAL, &format) == Ok &&
      GdipCreateSolidFill(color, &brush) == Ok) {
    GdipSetStringFormatAlign(format, StringAlignmentCenter);
    GdipSetStringFormatLineAlign(format, StringAlignmentCenter);
    GdipDrawString(canvas->Graphics, text, -1, font, &box, format, (GpBrush*)brush);
  }
  if (brush != NULL)
    GdipDeleteBrush((GpBrush*)brush);
  if (format != NULL)
    GdipDeleteStringFormat(format);
  if (font != NULL)
    GdipDeleteFont(font);
  GdipDeleteFontFamily(family);
}
