/*
 * Implements the data object behind a drag of files, which offers one format: the paths as a
 * CF_HDROP list in global memory. GetData checks the request through QueryGetData, builds a new
 * block from the stored paths and gives it away. The paths don't change after construction, so
 * requests don't affect each other. Storing data, change notices and filling a caller's medium are
 * refused.
 */
#include "win/dragdrop/file_data_object.h"

#include <shlobj.h>

#include <cstring>

#include "win/common/unique_handle.h"
#include "win/common/com_object.h"

namespace qv::win {
namespace {

inline HGLOBAL NullGlobal() {
  return nullptr;
}
inline void FreeGlobal(HGLOBAL memory) {
  ::GlobalFree(memory);
}
using UniqueGlobal = Unique<HGLOBAL, FreeGlobal, NullGlobal>;

FORMATETC FileListFormat() {
  return FORMATETC{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
}

class FileDataObject final : public TComObject<IDataObject> {
 public:
  explicit FileDataObject(std::vector<std::wstring> paths) : paths_(std::move(paths)) {}

  HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override {
    if (medium == nullptr)
      return E_POINTER;
    // This also turns away a null format, which QueryGetData tests for.
    if (QueryGetData(format) != S_OK)
      return DV_E_FORMATETC;
    UniqueGlobal list = MakeDropFiles();
    if (!list)
      return E_OUTOFMEMORY;
    medium->tymed = TYMED_HGLOBAL;
    // With pUnkForRelease null, the receiver's ReleaseStgMedium frees the memory itself. release()
    // gives up ownership here, or the block would be freed twice.
    medium->hGlobal = list.release();
    medium->pUnkForRelease = nullptr;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override {
    // tymed is a set of flags, so a request that allows a stream as well as global memory passes
    // too.
    bool ours = format && format->cfFormat == CF_HDROP && (format->tymed & TYMED_HGLOBAL) &&
                format->dwAspect == DVASPECT_CONTENT;
    return ours ? S_OK : DV_E_FORMATETC;
  }
  HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) override {
    if (out != nullptr)
      out->ptd = nullptr;
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** out) override {
    if (direction != DATADIR_GET)
      return E_NOTIMPL;
    FORMATETC format = FileListFormat();
    return ::SHCreateStdEnumFmtEtc(1, &format, out);
  }
  HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
    return OLE_E_ADVISENOTSUPPORTED;
  }
  HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
  HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override {
    return OLE_E_ADVISENOTSUPPORTED;
  }

 private:
  // DROPFILES followed by the wide paths, each ended by a NUL, and one
  // more NUL (GHND zeroes them all). Empty when the memory cannot be had or
  // locked.
  UniqueGlobal MakeDropFiles() const {
    // The 1 is the list's closing NUL. Paths of 4 and 5 characters give 1 + 5 + 6 = 12.
    size_t chars = 1;
    for (const std::wstring& path : paths_)
      chars += path.size() + 1;
    UniqueGlobal list(::GlobalAlloc(GHND, sizeof(DROPFILES) + chars * sizeof(wchar_t)));
    if (!list)
      return list;
    auto* drop = static_cast<DROPFILES*>(::GlobalLock(list.get()));
    // `list` still owns the block and frees it on this return.
    if (drop == nullptr)
      return UniqueGlobal();
    // The offset in bytes from the start of the block to the first path.
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    auto* at = reinterpret_cast<wchar_t*>(reinterpret_cast<char*>(drop) + sizeof(DROPFILES));
    for (const std::wstring& path : paths_) {
      std::memcpy(at, path.c_str(), path.size() * sizeof(wchar_t));
      // The step passes over one zeroed character, which serves as the path's NUL.
      at += path.size() + 1;
    }
    ::GlobalUnlock(list.get());
    return list;
  }

  std::vector<std::wstring> paths_;
};

}  // namespace

ComPtr<IDataObject> MakeFileDataObject(std::wstring path) {
  return MakeFileDataObject(std::vector<std::wstring>{std::move(path)});
}

ComPtr<IDataObject> MakeFileDataObject(std::vector<std::wstring> paths) {
  return MakeComObject<IDataObject, FileDataObject>(std::move(paths));
}

}  // namespace qv::win
