#pragma once

// The one way into GDI+ for this program. WIN32_LEAN_AND_MEAN leaves out the
// COM declarations (PROPID, IStream) that gdiplus.h needs, so they come
// first. Only the flat functions (Gdiplus::DllExports) are used: their
// statuses are plain values and nothing can throw out of them.
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>
