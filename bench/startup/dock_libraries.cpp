// Every library the dock imports, referenced so that the loader maps and
// initialises each of them for the floor as it does for the dock. Nothing
// here is called.
#include <windows.h>
#include <commctrl.h>
#include <oleauto.h>
#include <shellapi.h>
#include <shlwapi.h>

#include <iterator>

#include "win/graphics/gdiplus_api.h"

extern const void* const kDockLibraries[] = {
    reinterpret_cast<const void*>(&::OleInitialize),
    reinterpret_cast<const void*>(&::SysAllocString),
    reinterpret_cast<const void*>(&::SHGetFileInfoW),
    reinterpret_cast<const void*>(&::PathFileExistsW),
    reinterpret_cast<const void*>(&::ImageList_GetIcon),
    reinterpret_cast<const void*>(&Gdiplus::GdiplusStartup),
};
extern const size_t kDockLibraryCount = std::size(kDockLibraries);
