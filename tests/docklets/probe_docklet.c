/* A docklet for the tests: it calls every host function through its table
 * and notes each result, one "name value" line each, for ProbeReport. */
#include <windows.h>

#include <oleauto.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "sdk/qvdocklet.h"

/* Set in X_Initialization and cleared in X_Finalization. CALL and SELF go through it, so the
   probes can run only between the two. */
static QvdDocklet* table;
static char report[8192];
/* The place for the next note. It can run past the end of report when a note is cut short, and
   from then on no more notes are taken. */
static size_t used;

/* With QV_PROBE_LOG naming a file, each note also goes there, for tests
 * that watch the plug-in from outside the dock. */
static void Append(const char* line, size_t length) {
  wchar_t path[MAX_PATH];
  FILE* file;
  if (GetEnvironmentVariableW(L"QV_PROBE_LOG", path, MAX_PATH) == 0)
    return;
  /* Opened and closed for every note, so a watching test can read each line as soon as it is made.
     Binary mode keeps the line end a single byte. */
  file = _wfopen(path, L"ab");
  if (file == NULL)
    return;
  fwrite(line, 1, length, file);
  fclose(file);
}

/* Writes the name, a space, the value and a line end. snprintf returns the length it wanted, not
   what fitted: with used at 8190, "OnClick " takes it to 8198. Each later step therefore checks
   used first, as sizeof report - used would wrap round to a huge size. */
static void Note(const char* name, const char* format, ...) {
  va_list args;
  const size_t start = used;
  if (used >= sizeof report)
    return;
  used += (size_t)snprintf(report + used, sizeof report - used, "%s ", name);
  va_start(args, format);
  if (used < sizeof report)
    used += (size_t)vsnprintf(report + used, sizeof report - used, format, args);
  va_end(args);
  if (used < sizeof report)
    report[used++] = '\n';
  /* Only the part from start on is new. A note that ran past the end is not logged. */
  if (used <= sizeof report)
    Append(report + start, used - start);
}

/* A host function is a Code and Self pair, and CALL does not add Self, so each use passes SELF of
   the same name. Where the result is a string or a rectangle, its address goes before Self. */
#define CALL(Name, ...) table->Name.Code(__VA_ARGS__)
#define SELF(Name) table->Name.Self

QVD_CONSTANT_STRING(kName, "Probe");
QVD_CONSTANT_STRING(kIntKey, "int");
QVD_CONSTANT_STRING(kCardKey, "card");
QVD_CONSTANT_STRING(kFloatKey, "float");
QVD_CONSTANT_STRING(kBoolKey, "bool");
QVD_CONSTANT_STRING(kTextKey, "text");
QVD_CONSTANT_STRING(kWideKey, "wide");
/* No probe writes this key, so reading it shows what the host returns for a missing value. */
QVD_CONSTANT_STRING(kNeverKey, "never");
QVD_CONSTANT_STRING(kBadKey, "two words");
QVD_CONSTANT_STRING(kText, "eight bits");

/* NULL and an empty string both come out as "[]". */
static void NoteWide(const char* name, QvdWideString text) {
  char utf8[256] = "";
  if (text != NULL)
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, NULL, NULL);
  Note(name, "[%s]", utf8);
}

/* Each write is followed by a read of the same key, so the report shows whether the value came
   back unchanged as well as what the write returned. */
static void ProbeStore(int32_t p) {
  QvdString text = NULL;
  QvdWideString wide = NULL;
  BSTR value = SysAllocString(L"wide \x0416");
  Note("WriteInteger", "%d", CALL(WriteInteger, SELF(WriteInteger), p, kIntKey.Text, -5));
  Note("ReadInteger", "%d", CALL(ReadInteger, SELF(ReadInteger), p, kIntKey.Text));
  /* The largest 32-bit value, read back with %u: if it were handled as signed it would be -1. */
  Note("WriteCardinal", "%d",
       CALL(WriteCardinal, SELF(WriteCardinal), p, kCardKey.Text, 4294967295u));
  Note("ReadCardinal", "%u", CALL(ReadCardinal, SELF(ReadCardinal), p, kCardKey.Text));
  /* 0.25 is exact in binary, so %g prints it without rounding noise. */
  Note("WriteFloat", "%d", CALL(WriteFloat, SELF(WriteFloat), p, kFloatKey.Text, 0.25));
  Note("ReadFloat", "%g", CALL(ReadFloat, SELF(ReadFloat), p, kFloatKey.Text));
  Note("WriteBool", "%d", CALL(WriteBool, SELF(WriteBool), p, kBoolKey.Text, 1));
  Note("ReadBool", "%d", CALL(ReadBool, SELF(ReadBool), p, kBoolKey.Text));
  Note("WriteString", "%d", CALL(WriteString, SELF(WriteString), p, kTextKey.Text, kText.Text));
  CALL(ReadString, &text, SELF(ReadString), p, kTextKey.Text);
  /* A NULL string must not reach %s, so it is shown as empty. */
  Note("ReadString", "[%.*s]", (int)QVD_STRING_LENGTH(text), text ? text : "");
  Note("WriteWideString", "%d",
       CALL(WriteWideString, SELF(WriteWideString), p, kWideKey.Text, value));
  CALL(ReadWideString, &wide, SELF(ReadWideString), p, kWideKey.Text);
  NoteWide("ReadWideString", wide);
  Note("ReadNever", "%d", CALL(ReadInteger, SELF(ReadInteger), p, kNeverKey.Text));
  Note("WriteBadKey", "%d", CALL(WriteInteger, SELF(WriteInteger), p, kBadKey.Text, 1));
  /* Tries a position other than the instance's own. It lies outside only as long as the next place
     holds no probe as well. */
  Note("WriteOutside", "%d", CALL(WriteInteger, SELF(WriteInteger), p + 1, kIntKey.Text, 1));
  SysFreeString(value);
  SysFreeString(wide); /* the host's BSTRs become ours */
}

static void ProbeInstance(int32_t p) {
  /* Must start as NULL, because the host frees what it finds here before storing a caption. */
  QvdWideString caption = NULL;
  QvdRect rect;
  BSTR clock = SysAllocString(L"Uhr \x00e4");
  Note("SetInstanceCaption", "%d", CALL(SetInstanceCaption, SELF(SetInstanceCaption), p, clock));
  CALL(GetInstanceCaption, &caption, SELF(GetInstanceCaption), p);
  NoteWide("GetInstanceCaption", caption);
  /* The host frees the caption it gave before; the next one replaces it. */
  CALL(GetInstanceCaption, &caption, SELF(GetInstanceCaption), -1);
  NoteWide("GetInstanceCaptionOutside", caption);
  Note("SetInstanceCaptionOutside", "%d",
       CALL(SetInstanceCaption, SELF(SetInstanceCaption), -1, clock));
  /* Noted as 1 or 0, so the report does not depend on the ID itself. */
  Note("GetInstanceID", "%d", CALL(GetInstanceID, SELF(GetInstanceID), p) != 0);
  Note("GetInstanceCount", "%d", CALL(GetInstanceCount, SELF(GetInstanceCount)));
  Note("GetDockLeft", "%d", CALL(GetDockLeft, SELF(GetDockLeft)));
  Note("GetDockTop", "%d", CALL(GetDockTop, SELF(GetDockTop)));
  CALL(GetItemRect, &rect, SELF(GetItemRect), p);
  Note("GetItemRect", "%d %d %d %d", rect.Left, rect.Top, rect.Right, rect.Bottom);
  Note("Redraw", "%d", CALL(Redraw, SELF(Redraw), p));
  SysFreeString(clock);
  /* Frees what the second call left; the first caption was already freed by the host.
     SysFreeString accepts NULL. */
  SysFreeString(caption);
  ProbeStore(p);
}

/* The probes need a position, so they run here and not at start-up. Each new instance adds a full
   set of notes. */
static void QVD_CALL OnCreateInstance(int32_t position) {
  Note("OnCreateInstance", "%d", position);
  ProbeInstance(position);
}

static void QVD_CALL OnDestroyInstance(int32_t position) {
  Note("OnDestroyInstance", "%d", position);
}

static void QVD_CALL OnDropFile(int32_t position, int32_t index, QvdString fileName,
                                int32_t count) {
  Note("OnDropFile", "%d %d [%.*s] %d", position, index, (int)QVD_STRING_LENGTH(fileName),
       fileName ? fileName : "", count);
}

static void QVD_CALL OnClick(int32_t position) {
  Note("OnClick", "%d", position);
}

static void QVD_CALL OnConfigure(int32_t position) {
  Note("OnConfigure", "%d", position);
}

static void QVD_CALL OnMouseMove(int32_t position, int32_t x, int32_t y) {
  Note("OnMouseMove", "%d %d %d", position, x, y);
}

/* Leaves the picture to the host: an empty slot. */
static void QVD_CALL OnGetImage(int32_t position, void** image) {
  /* Notes 1 when the slot comes in empty, and does not write to it. */
  Note("OnGetImage", "%d %d", position, *image == NULL);
}

__declspec(dllexport) uint16_t QVD_CALL GetMagicID(void) {
  return QVD_MAGIC_ID;
}

__declspec(dllexport) void QVD_CALL X_Initialization(QvdDocklet* docklet) {
  QvdString name = NULL;
  /* Comes first because the handlers and every CALL below need it. */
  table = docklet;
  table->OnCreateInstance = OnCreateInstance;
  table->OnDestroyInstance = OnDestroyInstance;
  table->OnDropFile = OnDropFile;
  table->OnClick = OnClick;
  table->OnConfigure = OnConfigure;
  table->OnMouseMove = OnMouseMove;
  table->OnGetImage = OnGetImage;
  Note("SetName", "%d", CALL(SetName, SELF(SetName), kName.Text));
  CALL(GetName, &name, SELF(GetName));
  Note("GetName", "[%.*s]", (int)QVD_STRING_LENGTH(name), name ? name : "");
  Note("SetBounceOnClick", "%d", CALL(SetBounceOnClick, SELF(SetBounceOnClick), 1));
  Note("GetBounceOnClick", "%d", CALL(GetBounceOnClick, SELF(GetBounceOnClick)));
  Note("SetAcceptsDrops", "%d", CALL(SetAcceptsDrops, SELF(SetAcceptsDrops), 1));
  Note("GetAcceptsDrops", "%d", CALL(GetAcceptsDrops, SELF(GetAcceptsDrops)));
  /* Has a name of its own, to tell it from the count noted later by ProbeInstance. */
  Note("GetInstanceCountAtStart", "%d", CALL(GetInstanceCount, SELF(GetInstanceCount)));
}

__declspec(dllexport) void QVD_CALL X_Finalization(void) {
  /* The report is left alone, so it can still be read afterwards. */
  table = NULL;
}

__declspec(dllexport) const char* ProbeReport(void) {
  /* The zero goes where the next note will start and used stays put, so later notes carry on over
     it. When report is full, its last byte is given up for the zero. */
  report[used < sizeof report ? used : sizeof report - 1] = '\0';
  return report;
}
