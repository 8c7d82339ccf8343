/* Clock: the time (hh:mm) on a round face, the date as the hover caption.
 * One timer thread serves every instance: it wakes when the minute changes
 * and asks the dock to redraw each of them. */
#include <windows.h>

#include <math.h>
#include <oleauto.h>
#include <wchar.h>

#include "docklets/common/canvas.h"
#include "docklets/common/ticker.h"
#include "sdk/qvdocklet.h"

#define FACE_SIZE 128

static QvdDocklet* table;
/* Written on the dock's main thread, read by the timer thread. */
static volatile LONG instanceCount;
static Ticker ticker;
/* From QV_CLOCK_TICK_MS, for tests; 0: at each change of the minute. */
static DWORD fixedTick;

QVD_CONSTANT_STRING(kName, "Clock");

static DWORD UntilNextMinute(void) {
  SYSTEMTIME now;
  if (fixedTick != 0)
    return fixedTick;
  GetLocalTime(&now);
  /* A little past the change: a timer that fires a hair early would
   * otherwise draw the old minute again. */
  return (DWORD)((60 - now.wSecond) * 1000 - now.wMilliseconds + 50);
}

static void RedrawAll(void) {
  const LONG count = instanceCount;
  for (LONG position = 0; position < count; ++position)
    table->Redraw.Code(table->Redraw.Self, position);
}

static void SetDateCaption(int32_t position) {
  wchar_t date[80];
  BSTR caption;
  if (GetDateFormatW(LOCALE_USER_DEFAULT, DATE_LONGDATE, NULL, NULL, date, 80) == 0)
    return;
  /* The host copies the caption; the string stays ours to free. */
  caption = SysAllocString(date);
  table->SetInstanceCaption.Code(table->SetInstanceCaption.Self, position, caption);
  SysFreeString(caption);
}

static void DrawFace(Canvas* canvas, const SYSTEMTIME* now) {
  const REAL centre = FACE_SIZE / 2.0f;
  wchar_t time[8];
  CanvasFillEllipse(canvas, 0xFFF7F4EC, 4, 4, FACE_SIZE - 8, FACE_SIZE - 8);
  CanvasDrawEllipse(canvas, 0xFF2E3440, 6, 7, 7, FACE_SIZE - 14, FACE_SIZE - 14);
  for (int hour = 0; hour < 12; ++hour) {
    const double angle = hour * 3.14159265358979 / 6;
    /* Short ticks near the rim leave the middle to the time. */
    const REAL outer = centre - 15, inner = hour % 3 == 0 ? centre - 23 : centre - 20;
    const REAL dx = (REAL)sin(angle), dy = (REAL)-cos(angle);
    CanvasLine(canvas, 0xFF5A6270, hour % 3 == 0 ? 4.0f : 2.0f, centre + dx * inner,
               centre + dy * inner, centre + dx * outer, centre + dy * outer);
  }
  swprintf(time, 8, L"%02u:%02u", now->wHour, now->wMinute);
  CanvasText(canvas, time, 0xFF20242C, 28, FontStyleBold, 0, 0, FACE_SIZE, FACE_SIZE);
}

static void QVD_CALL OnGetImage(int32_t position, void** image) {
  SYSTEMTIME now;
  Canvas canvas;
  GetLocalTime(&now);
  /* The date changes at midnight, so the caption follows each picture. */
  SetDateCaption(position);
  if (!CanvasBegin(&canvas, FACE_SIZE))
    return;
  DrawFace(&canvas, &now);
  *image = CanvasFinish(&canvas);
}

static void QVD_CALL OnCreateInstance(int32_t position) {
  SetDateCaption(position);
  if (InterlockedIncrement(&instanceCount) == 1)
    TickerStart(&ticker, UntilNextMinute, RedrawAll);
}

static void QVD_CALL OnDestroyInstance(int32_t position) {
  (void)position;
  if (InterlockedDecrement(&instanceCount) == 0)
    TickerStop(&ticker);
}

__declspec(dllexport) uint16_t QVD_CALL GetMagicID(void) {
  return QVD_MAGIC_ID;
}

__declspec(dllexport) void QVD_CALL X_Initialization(QvdDocklet* docklet) {
  table = docklet;
  fixedTick = TickerIntervalFromEnvironment("QV_CLOCK_TICK_MS", 0);
  table->OnCreateInstance = OnCreateInstance;
  table->OnDestroyInstance = OnDestroyInstance;
  table->OnGetImage = OnGetImage;
  table->SetName.Code(table->SetName.Self, kName.Text);
}

__declspec(dllexport) void QVD_CALL X_Finalization(void) {
  /* Every instance was removed before, which stopped the thread; the table
   * is gone already. */
  TickerStop(&ticker);
  instanceCount = 0;
  table = NULL;
}
