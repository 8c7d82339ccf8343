// A window that takes file drops the way the shell does: it accepts a file
// list (CF_HDROP), copies every dropped file into its own folder during the
// drop and logs what it got. A dropped shortcut is logged with its target.
// It stays until it is ended (at most two minutes).
//   droptarget.exe <log file> <folder for the copies>
// Log lines: "ready", then per file "file <name>", "copied <0|1>" and, for a
// shortcut, "target <path>".
#include <windows.h>
#include <ole2.h>
#include <shellapi.h>
#include <shlobj.h>

#include <string>

#include "log_file.h"

namespace {

const wchar_t* gLog = nullptr;
std::wstring gCopies;

// The measured size counts the terminating zero because the length is passed as -1, so the string
// is made one shorter: "ab" measures 3 and gives a string of 2. The second call writes that zero
// onto the string's own terminator. A failed measurement gives 0 and an empty string.
std::string Utf8(const std::wstring& text) {
  int size = ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string out(size > 0 ? size - 1 : 0, '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, out.data(), size, nullptr, nullptr);
  return out;
}

void Log(const std::string& line) {
  AppendLine(gLog, line.c_str());
}

// Loads the shortcut through the shell's link object and asks it for the stored path. SLGP_RAWPATH
// leaves environment variables in it unexpanded. A failure at a step before the path is read gives
// an empty string, which the caller logs as a bare "target ".
std::wstring ShortcutTarget(const std::wstring& path) {
  IShellLinkW* link = nullptr;
  if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link))))
    return {};
  std::wstring target;
  IPersistFile* file = nullptr;
  if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
    wchar_t buffer[MAX_PATH] = {};
    if (SUCCEEDED(file->Load(path.c_str(), STGM_READ)) &&
        SUCCEEDED(link->GetPath(buffer, MAX_PATH, nullptr, SLGP_RAWPATH)))
      target = buffer;
    file->Release();
  }
  link->Release();
  return target;
}

// The file keeps its name in the copies folder, and FALSE lets CopyFileW overwrite one left there
// earlier. A shortcut's target is read from the copy, not from the dragged file, so the log shows
// what arrived.
void TakeFile(const std::wstring& path) {
  const size_t slash = path.find_last_of(L"\\/");
  const std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
  Log("file " + Utf8(name));
  const std::wstring copy = gCopies + L"\\" + name;
  Log(::CopyFileW(path.c_str(), copy.c_str(), FALSE) ? "copied 1" : "copied 0");
  // The name must be longer than the extension: "a.lnk" counts, a bare ".lnk" does not.
  if (name.size() > 4 && _wcsicmp(name.c_str() + name.size() - 4, L".lnk") == 0)
    Log("target " + Utf8(ShortcutTarget(copy)));
}

FORMATETC FileListFormat() {
  return FORMATETC{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
}

// Lives on the stack of wmain, so the reference counts are fixed numbers and Release deletes
// nothing. DragEnter decides accept_ once, and DragOver and Drop go by it.
class DropTarget final : public IDropTarget {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
    if (riid == IID_IUnknown || riid == IID_IDropTarget) {
      *out = static_cast<IDropTarget*>(this);
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }

  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD, POINTL, DWORD* effect) override {
    FORMATETC format = FileListFormat();
    // DragOver is given no data object, so the answer has to be kept here for the rest of the
    // drag.
    accept_ = data->QueryGetData(&format) == S_OK;
    *effect = Choose(*effect);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD* effect) override {
    *effect = Choose(*effect);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DragLeave() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) override {
    *effect = Choose(*effect);
    FORMATETC format = FileListFormat();
    STGMEDIUM medium{};
    if (!accept_ || FAILED(data->GetData(&format, &medium)))
      return S_OK;
    auto drop = static_cast<HDROP>(::GlobalLock(medium.hGlobal));
    // The index 0xFFFFFFFF asks for the number of files instead of a name.
    const UINT count = ::DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
      wchar_t path[MAX_PATH] = {};
      ::DragQueryFileW(drop, i, path, MAX_PATH);
      TakeFile(path);
    }
    ::GlobalUnlock(medium.hGlobal);
    ::ReleaseStgMedium(&medium);
    return S_OK;
  }

 private:
  // Only a copy is ever chosen, so the source is not told that its files were moved: copy, move
  // and link offered together give copy, move alone gives none.
  DWORD Choose(DWORD allowed) const {
    if (!accept_)
      return DROPEFFECT_NONE;
    return (allowed & DROPEFFECT_COPY) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
  }

  bool accept_ = false;
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3)
    return 2;
  gLog = argv[1];
  gCopies = argv[2];
  ::OleInitialize(nullptr);

  WNDCLASSW wc{};
  wc.lpfnWndProc = ::DefWindowProcW;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = L"DropTarget";
  ::RegisterClassW(&wc);
  HWND window = ::CreateWindowExW(0, L"DropTarget", L"Drop target", WS_OVERLAPPEDWINDOW, 660, 150,
                                  600, 400, nullptr, nullptr, wc.hInstance, nullptr);
  // Must outlive the registration, which is revoked below before OLE is shut down and the object
  // leaves scope.
  DropTarget target;
  ::RegisterDragDrop(window, &target);
  ::ShowWindow(window, SW_SHOWNORMAL);
  ::UpdateWindow(window);
  Log("ready");

  ::SetTimer(nullptr, 0, 120000, nullptr);
  MSG message;
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    // A timer set without a window posts WM_TIMER with a null window, which tells it from a
    // window's own timers.
    if (message.message == WM_TIMER && message.hwnd == nullptr)
      break;
    ::DispatchMessageW(&message);
  }
  ::RevokeDragDrop(window);
  ::OleUninitialize();
  return 0;
}
