/* Meter: the free space of a drive as a gauge with its percentage, red
 * below a warning threshold. A click moves on to the next fixed drive; the
 * configure action cycles the threshold. Both are stored per instance, so
 * they come back after a restart. A timer thread asks for a redraw every
 * two seconds while any instance exists. */
#include <windows.h>

#include <oleauto.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>

#include "docklets/common/canvas.h"
#include "docklets/common/ticker.h"
#include "docklets/meter/drive_space.h"
#include "sdk/qvdocklet.h"

#define GAUGE_SIZE 128
#define DEFAULT_WARNING 10

typedef struct Gauge {
  char Drive;
  int32_t WarnPercent;
} Gauge;

static QvdDocklet* table;
/* One per instance, by position; only the dock's main thread touches them. */
static Gauge* gauges;
static LONG capacity;
/* Written on the main thread, read by the timer thread. */
static volatile LONG gaugeCount;
static Ticker ticker;
static DWORD interval;

static const int32_t kWarnSteps[] = {5, 10, 15, 20, 25};
#define WARN_STEPS ((int)(sizeof kWarnSteps / sizeof kWarnSteps[0]))

QVD_CONSTANT_STRING(kName, "Meter");
QVD_CONSTANT_STRING(kDriveKey, "drive");
QVD_CONSTANT_STRING(kWarnKey, "warnpercent");

static DWORD EveryInterval(void) {
  return interval;
}

static void RedrawAll(void) {
  const LONG count = gaugeCount;
  for (LONG position = 0; position < count; ++position)
    table->Redraw.Code(table->Redraw.Self, position);
}

static Gauge* GaugeAt(int32_t position) {
  return position >= 0 && position < gaugeCount ? &gauges[position] : NULL;
}

static int WarnStep(int32_t percent) {
  for (int i = 0; i < WARN_STEPS; ++i)
    if (kWarnSteps[i] == percent)
      return i;
  return -1;
}

static Gauge ReadGauge(int32_t position) {
  Gauge gauge = {SystemDrive(), DEFAULT_WARNING};
  /* Host strings are constants that stay valid while the library is
   * loaded: nothing to free. */
  QvdString drive = NULL;
  table->ReadString.Code(&drive, table->ReadString.Self, position, kDriveKey.Text);
  if (QVD_STRING_LENGTH(drive) == 1 && IsFixedDrive(drive[0]))
    gauge.Drive = drive[0];
  const int32_t warn = table->ReadInteger.Code(table->ReadInteger.Self, position, kWarnKey.Text);
  if (WarnStep(warn) >= 0)
    gauge.WarnPercent = warn;
  return gauge;
}

static void WriteDrive(int32_t position, char letter) {
  /* A constant string made at run time: the count of -1 tells the host not
   * to keep it. */
  const struct {
    int32_t Count;
    int32_t Length;
    char Text[2];
  } text = {-1, 1, {letter, '\0'}};
  table->WriteString.Code(table->WriteString.Self, position, kDriveKey.Text, text.Text);
}

static void SetCaption(int32_t position, char drive, const DriveSpace* space) {
  wchar_t text[96];
  BSTR caption;
  if (space->Known)
    swprintf(text, 96, L"%c: %.1f GB free of %.1f GB", drive, space->Free / 1073741824.0,
             space->Total / 1073741824.0);
  else
    swprintf(text, 96, L"%c: not available", drive);
  caption = SysAllocString(text);
  table->SetInstanceCaption.Code(table->SetInstanceCaption.Self, position, caption);
  SysFreeString(caption);
}

static void DrawGauge(Canvas* canvas, const Gauge* gauge, const DriveSpace* space) {
  const REAL size = GAUGE_SIZE, barLeft = 16, barWidth = size - 32;
  const int percent = space->Known ? (int)(space->Free * 100 / space->Total) : -1;
  const ARGB fill = percent >= 0 && percent < gauge->WarnPercent ? 0xFFE04848 : 0xFF3CC864;
  wchar_t label[8];
  CanvasFillRoundRect(canvas, 0xF0262C36, 4, 4, size - 8, size - 8, 18);
  swprintf(label, 8, L"%c:", gauge->Drive);
  CanvasText(canvas, label, 0xFFB8C0CC, 22, FontStyleBold, 0, 8, size, 28);
  if (percent >= 0)
    swprintf(label, 8, L"%d%%", percent);
  else
    swprintf(label, 8, L"?");
  CanvasText(canvas, label, 0xFFFFFFFF, 34, FontStyleBold, 0, 34, size, 44);
  CanvasText(canvas, L"free", 0xFFB8C0CC, 14, FontStyleRegular, 0, 76, size, 16);
  CanvasFillRoundRect(canvas, 0xFF48505C, barLeft, 96, barWidth, 14, 7);
  if (percent > 0)
    CanvasFillRoundRect(canvas, fill, barLeft, 96, barWidth * (REAL)percent / 100, 14, 7);
}

static void QVD_CALL OnGetImage(int32_t position, void** image) {
  const Gauge* gauge = GaugeAt(position);
  Canvas canvas;
  if (gauge == NULL)
    return;
  const DriveSpace space = MeasureDrive(gauge->Drive);
  SetCaption(position, gauge->Drive, &space);
  if (!CanvasBegin(&canvas, GAUGE_SIZE))
    return;
  DrawGauge(&canvas, gauge, &space);
  *image = CanvasFinish(&canvas);
}

static void QVD_CALL OnClick(int32_t position) {
  Gauge* gauge = GaugeAt(position);
  if (gauge == NULL)
    return;
  gauge->Drive = NextFixedDrive(gauge->Drive);
  WriteDrive(position, gauge->Drive);
  table->Redraw.Code(table->Redraw.Self, position);
}

static void QVD_CALL OnConfigure(int32_t position) {
  Gauge* gauge = GaugeAt(position);
  if (gauge == NULL)
    return;
  gauge->WarnPercent = kWarnSteps[(WarnStep(gauge->WarnPercent) + 1) % WARN_STEPS];
  table->WriteInteger.Code(table->WriteInteger.Self, position, kWarnKey.Text, gauge->WarnPercent);
  table->Redraw.Code(table->Redraw.Self, position);
}

static void QVD_CALL OnCreateInstance(int32_t position) {
  if (position != gaugeCount)
    return; /* the host appends; anything else would misalign the list */
  if (gaugeCount == capacity) {
    const LONG grown = capacity == 0 ? 4 : capacity * 2;
    Gauge* more = (Gauge*)realloc(gauges, (size_t)grown * sizeof(Gauge));
    if (more == NULL)
      return;
    gauges = more;
    capacity = grown;
  }
  gauges[position] = ReadGauge(position);
  if (InterlockedIncrement(&gaugeCount) == 1)
    TickerStart(&ticker, EveryInterval, RedrawAll);
}

static void QVD_CALL OnDestroyInstance(int32_t position) {
  if (GaugeAt(position) == NULL)
    return;
  memmove(&gauges[position], &gauges[position + 1],
          (size_t)(gaugeCount - position - 1) * sizeof(Gauge));
  if (InterlockedDecrement(&gaugeCount) == 0)
    TickerStop(&ticker);
}

__declspec(dllexport) uint16_t QVD_CALL GetMagicID(void) {
  return QVD_MAGIC_ID;
}

__declspec(dllexport) void QVD_CALL X_Initialization(QvdDocklet* docklet) {
  table = docklet;
  interval = TickerIntervalFromEnvironment("QV_METER_TICK_MS", 2000);
  table->OnCreateInstance = OnCreateInstance;
  table->OnDestroyInstance = OnDestroyInstance;
  table->OnGetImage = OnGetImage;
  table->OnClick = OnClick;
  table->OnConfigure = OnConfigure;
  table->SetName.Code(table->SetName.Self, kName.Text);
}

__declspec(dllexport) void QVD_CALL X_Finalization(void) {
  /* Every instance was removed before, which stopped the thread. */
  TickerStop(&ticker);
  free(gauges);
  gauges = NULL;
  capacity = 0;
  gaugeCount = 0;
  table = NULL;
}
