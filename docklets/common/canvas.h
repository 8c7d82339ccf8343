/* Drawing a docklet's picture with the GDI+ flat API. The dock has started
 * GDI+ in its process before it loads any docklet, so a docklet calls the
 * flat functions directly and never starts or shuts GDI+ down itself. */
#ifndef QVD_CANVAS_H
#define QVD_CANVAS_H

#include <windows.h>

/* GDI+'s C declarations need PROPID, which a lean windows.h leaves out. */
#include <objidl.h>

#include <gdiplus.h>

/* A square 32-bit ARGB picture, transparent at first, and its graphics. */
typedef struct Canvas {
  GpBitmap* Bitmap;
  GpGraphics* Graphics;
  int Size;
} Canvas;

/* FALSE (and nothing to free) when GDI+ refuses. */
BOOL CanvasBegin(Canvas* canvas, int size);
/* Ends the drawing and gives up the picture: the caller hands it to the
 * host through OnGetImage, which disposes of it. */
GpImage* CanvasFinish(Canvas* canvas);

void CanvasFillEllipse(Canvas* canvas, ARGB color, REAL x, REAL y, REAL width, REAL height);
void CanvasDrawEllipse(Canvas* canvas, ARGB color, REAL pen, REAL x, REAL y, REAL width,
                       REAL height);
void CanvasFillRoundRect(Canvas* canvas, ARGB color, REAL x, REAL y, REAL width, REAL height,
                         REAL radius);
void CanvasLine(Canvas* canvas, ARGB color, REAL pen, REAL x1, REAL y1, REAL x2, REAL y2);
/* Text centred in the box, in the system's sans-serif face. */
void CanvasText(Canvas* canvas, const wchar_t* text, ARGB color, REAL pixels, INT style, REAL x,
                REAL y, REAL width, REAL height);

#endif
