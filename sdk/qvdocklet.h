/* Quorvane Dock docklet interface.
 *
 * A docklet is a DLL in the dock's "Docklets" folder that puts live items
 * on the dock. It exports three functions, by these undecorated names:
 *
 *   uint16_t QVD_CALL GetMagicID(void);              returns QVD_MAGIC_ID
 *   void QVD_CALL X_Initialization(QvdDocklet* t);   once, after loading
 *   void QVD_CALL X_Finalization(void);              once, before unloading
 *
 * In X_Initialization the docklet keeps the table's address, fills in the
 * entry points it wants called (the On... fields) and usually calls
 * SetName. Every host function is called as table->Name.Code(...) with
 * table->Name.Self as its "self" argument.
 *
 * Two interfaces share these names:
 *   - 32-bit (i686): the fixed binary interface existing docklets are built
 *     against. The table is 244 bytes; every call is __stdcall.
 *   - 64-bit (x86_64): an interface of its own for 64-bit docklets. The same
 *     functions in the same order, every field pointer-sized (488 bytes),
 *     the x64 calling convention.
 * See README.md beside this header for the rules on strings, pictures and
 * threads, and for the build commands of both. */
#ifndef QVDOCKLET_H
#define QVDOCKLET_H

#include <stddef.h>
#include <stdint.h>
#include <wchar.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN64)
#define QVD_CALL
#else
#define QVD_CALL __stdcall
#endif

#define QVD_MAGIC_ID 0xFFFF

/* An 8-bit string: the address of its first character, preceded by a
 * 32-bit reference count (at -8) and a 32-bit length (at -4), followed by a
 * NUL. A null pointer is the empty string; a count of -1 marks a constant.
 * The host copies what it is given and never changes the counts. */
typedef const char* QvdString;

/* Declares `var`, a constant 8-bit string to pass as var.Text:
 *   QVD_CONSTANT_STRING(kName, "Clock"); ...SetName.Code(self, kName.Text); */
#define QVD_CONSTANT_STRING(var, literal) \
  static const struct {                   \
    int32_t Count;                        \
    int32_t Length;                       \
    char Text[sizeof(literal)];           \
  } var = {-1, (int32_t)(sizeof(literal) - 1), literal}

/* The length of a string the host gave out (at -4). */
#define QVD_STRING_LENGTH(s) ((s) ? *(const int32_t*)((const char*)(s)-4) : 0)

/* A wide string: a BSTR (SysAllocString). A null pointer is empty. */
typedef wchar_t* QvdWideString;

/* A Boolean: 0 or 1 in the low byte. */
typedef uint8_t QvdBool;

typedef struct QvdRect {
  int32_t Left, Top, Right, Bottom;
} QvdRect;

/* Declares one host function slot: its code and the self word it takes. */
#define QVD_HOST(Result, Name, ...)      \
  struct {                               \
    Result(QVD_CALL* Code)(__VA_ARGS__); \
    void* Self;                          \
  } Name

typedef struct QvdDocklet {
  /* The host's own; opaque to the docklet. */
  void* HostClass;
  void* HostReserved;

  QVD_HOST(QvdBool, SetName, void* self, QvdString name);
  /* Result functions take the address of the variable first; it must be
   * empty (null) or hold a string the host gave out. */
  QVD_HOST(void, GetName, QvdString* result, void* self);
  QVD_HOST(QvdBool, SetInstanceCaption, void* self, int32_t position, QvdWideString caption);
  QVD_HOST(void, GetInstanceCaption, QvdWideString* result, void* self, int32_t position);
  QVD_HOST(int32_t, GetInstanceID, void* self, int32_t position);
  QVD_HOST(QvdBool, SetBounceOnClick, void* self, QvdBool value);
  QVD_HOST(QvdBool, GetBounceOnClick, void* self);
  QVD_HOST(QvdBool, SetAcceptsDrops, void* self, QvdBool value);
  QVD_HOST(QvdBool, GetAcceptsDrops, void* self);
  QVD_HOST(int32_t, GetDockLeft, void* self);
  QVD_HOST(int32_t, GetDockTop, void* self);
  QVD_HOST(void, GetItemRect, QvdRect* result, void* self, int32_t position);
  QVD_HOST(int32_t, GetInstanceCount, void* self);
  QVD_HOST(QvdBool, WriteInteger, void* self, int32_t position, QvdString key, int32_t value);
  QVD_HOST(QvdBool, WriteCardinal, void* self, int32_t position, QvdString key, uint32_t value);
  QVD_HOST(QvdBool, WriteFloat, void* self, int32_t position, QvdString key, double value);
  QVD_HOST(QvdBool, WriteBool, void* self, int32_t position, QvdString key, QvdBool value);
  QVD_HOST(QvdBool, WriteString, void* self, int32_t position, QvdString key, QvdString value);
  QVD_HOST(QvdBool, WriteWideString, void* self, int32_t position, QvdString key,
           QvdWideString value);
  QVD_HOST(int32_t, ReadInteger, void* self, int32_t position, QvdString key);
  QVD_HOST(uint32_t, ReadCardinal, void* self, int32_t position, QvdString key);
  QVD_HOST(double, ReadFloat, void* self, int32_t position, QvdString key);
  QVD_HOST(QvdBool, ReadBool, void* self, int32_t position, QvdString key);
  QVD_HOST(void, ReadString, QvdString* result, void* self, int32_t position, QvdString key);
  QVD_HOST(void, ReadWideString, QvdWideString* result, void* self, int32_t position,
           QvdString key);
  /* May be called from any thread. */
  QVD_HOST(QvdBool, Redraw, void* self, int32_t position);

  /* Entry points the docklet fills in; null ones are not called. */
  void(QVD_CALL* OnCreateInstance)(int32_t position);
  /* Once per dropped file, while AcceptsDrops is set; the name is valid
   * during the call only. */
  void(QVD_CALL* OnDropFile)(int32_t position, int32_t index, QvdString fileName, int32_t count);
  void(QVD_CALL* OnClick)(int32_t position);
  void(QVD_CALL* OnConfigure)(int32_t position);
  void(QVD_CALL* OnMouseMove)(int32_t position, int32_t x, int32_t y);
  void(QVD_CALL* OnDestroyInstance)(int32_t position);
  /* Store a GDI+ image (GpImage*) in *image; the host takes it over. */
  void(QVD_CALL* OnGetImage)(int32_t position, void** image);
} QvdDocklet;

#undef QVD_HOST

/* The layout both sides rely on. */
#define QVD_SLOT(i) (2 * sizeof(void*) * (1 + (i)))
#define QVD_EVENT(i) (QVD_SLOT(26) + sizeof(void*) * (i))
#if defined(__cplusplus)
#define QVD_ASSERT(c, m) static_assert(c, m)
#else
#define QVD_ASSERT(c, m) _Static_assert(c, m)
#endif
#if defined(_WIN64)
QVD_ASSERT(sizeof(QvdDocklet) == 488, "the 64-bit table is 488 bytes");
#else
QVD_ASSERT(sizeof(QvdDocklet) == 244, "the 32-bit table is 244 bytes");
QVD_ASSERT(offsetof(QvdDocklet, SetName) == 8, "host functions start at 8");
QVD_ASSERT(offsetof(QvdDocklet, OnCreateInstance) == 216, "entry points start at 216");
#endif
QVD_ASSERT(offsetof(QvdDocklet, SetName) == QVD_SLOT(0), "SetName");
QVD_ASSERT(offsetof(QvdDocklet, GetName) == QVD_SLOT(1), "GetName");
QVD_ASSERT(offsetof(QvdDocklet, SetInstanceCaption) == QVD_SLOT(2), "SetInstanceCaption");
QVD_ASSERT(offsetof(QvdDocklet, GetInstanceCaption) == QVD_SLOT(3), "GetInstanceCaption");
QVD_ASSERT(offsetof(QvdDocklet, GetInstanceID) == QVD_SLOT(4), "GetInstanceID");
QVD_ASSERT(offsetof(QvdDocklet, SetBounceOnClick) == QVD_SLOT(5), "SetBounceOnClick");
QVD_ASSERT(offsetof(QvdDocklet, GetBounceOnClick) == QVD_SLOT(6), "GetBounceOnClick");
QVD_ASSERT(offsetof(QvdDocklet, SetAcceptsDrops) == QVD_SLOT(7), "SetAcceptsDrops");
QVD_ASSERT(offsetof(QvdDocklet, GetAcceptsDrops) == QVD_SLOT(8), "GetAcceptsDrops");
QVD_ASSERT(offsetof(QvdDocklet, GetDockLeft) == QVD_SLOT(9), "GetDockLeft");
QVD_ASSERT(offsetof(QvdDocklet, GetDockTop) == QVD_SLOT(10), "GetDockTop");
QVD_ASSERT(offsetof(QvdDocklet, GetItemRect) == QVD_SLOT(11), "GetItemRect");
QVD_ASSERT(offsetof(QvdDocklet, GetInstanceCount) == QVD_SLOT(12), "GetInstanceCount");
QVD_ASSERT(offsetof(QvdDocklet, WriteInteger) == QVD_SLOT(13), "WriteInteger");
QVD_ASSERT(offsetof(QvdDocklet, WriteCardinal) == QVD_SLOT(14), "WriteCardinal");
QVD_ASSERT(offsetof(QvdDocklet, WriteFloat) == QVD_SLOT(15), "WriteFloat");
QVD_ASSERT(offsetof(QvdDocklet, WriteBool) == QVD_SLOT(16), "WriteBool");
QVD_ASSERT(offsetof(QvdDocklet, WriteString) == QVD_SLOT(17), "WriteString");
QVD_ASSERT(offsetof(QvdDocklet, WriteWideString) == QVD_SLOT(18), "WriteWideString");
QVD_ASSERT(offsetof(QvdDocklet, ReadInteger) == QVD_SLOT(19), "ReadInteger");
QVD_ASSERT(offsetof(QvdDocklet, ReadCardinal) == QVD_SLOT(20), "ReadCardinal");
QVD_ASSERT(offsetof(QvdDocklet, ReadFloat) == QVD_SLOT(21), "ReadFloat");
QVD_ASSERT(offsetof(QvdDocklet, ReadBool) == QVD_SLOT(22), "ReadBool");
QVD_ASSERT(offsetof(QvdDocklet, ReadString) == QVD_SLOT(23), "ReadString");
QVD_ASSERT(offsetof(QvdDocklet, ReadWideString) == QVD_SLOT(24), "ReadWideString");
QVD_ASSERT(offsetof(QvdDocklet, Redraw) == QVD_SLOT(25), "Redraw");
QVD_ASSERT(offsetof(QvdDocklet, OnCreateInstance) == QVD_EVENT(0), "OnCreateInstance");
QVD_ASSERT(offsetof(QvdDocklet, OnDropFile) == QVD_EVENT(1), "OnDropFile");
QVD_ASSERT(offsetof(QvdDocklet, OnClick) == QVD_EVENT(2), "OnClick");
QVD_ASSERT(offsetof(QvdDocklet, OnConfigure) == QVD_EVENT(3), "OnConfigure");
QVD_ASSERT(offsetof(QvdDocklet, OnMouseMove) == QVD_EVENT(4), "OnMouseMove");
QVD_ASSERT(offsetof(QvdDocklet, OnDestroyInstance) == QVD_EVENT(5), "OnDestroyInstance");
QVD_ASSERT(offsetof(QvdDocklet, OnGetImage) == QVD_EVENT(6), "OnGetImage");
#undef QVD_ASSERT

#ifdef __cplusplus
}
#endif

#endif /* QVDOCKLET_H */
