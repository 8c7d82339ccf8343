#include <gtest/gtest.h>

#include <windows.h>
#include <ole2.h>
#include <shellapi.h>

#include <cstring>
#include <string>

#include "test_folder.h"
#include "win/common/unique_handle.h"
#include "win/common/utf.h"
#include "win/dragdrop/file_drag.h"
#include "win/dragdrop/ole_session.h"
#include "win/shell/com_ptr.h"

namespace qv::win {
namespace {

// A drop target that, like the shell, keeps the dropped data object and
// reads it only after the drag has ended.
class KeepingTarget final : public IDropTarget {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
    if (riid == IID_IUnknown || riid == IID_IDropTarget) {
      *out = static_cast<IDropTarget*>(this);
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  // Lives on the test's stack for longer than its registration.
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }

  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject*, DWORD, POINTL, DWORD* effect) override {
    *effect = DROPEFFECT_COPY;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD* effect) override {
    *effect = DROPEFFECT_COPY;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DragLeave() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) override {
    data->AddRef();
    kept.reset(data);
    *effect = DROPEFFECT_COPY;
    return S_OK;
  }

  ComPtr<IDataObject> kept;
};

UniqueWindow MakeDropWindow() {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = ::DefWindowProcW;
  windowClass.hInstance = ::GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"QvFileDragTestTarget";
  ::RegisterClassW(&windowClass);
  return UniqueWindow(::CreateWindowExW(WS_EX_TOPMOST, windowClass.lpszClassName, L"", WS_POPUP,
                                        200, 200, 300, 300, nullptr, nullptr, windowClass.hInstance,
                                        nullptr));
}

void PumpMessages() {
  MSG message;
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
    ::DispatchMessageW(&message);
}

// Overwrites the stack below the caller, where the drag's frames were.
__attribute__((noinline)) void ScribbleOverOldFrames() {
  volatile unsigned char fill[64 * 1024];
  for (auto& byte : fill)
    byte = 0xCD;
}

std::wstring FirstDroppedName(IDataObject& data) {
  FORMATETC format{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  STGMEDIUM medium{};
  if (FAILED(data.GetData(&format, &medium)))
    return L"(no file list)";
  wchar_t name[MAX_PATH] = {};
  ::DragQueryFileW(static_cast<HDROP>(medium.hGlobal), 0, name, MAX_PATH);
  ::ReleaseStgMedium(&medium);
  return name;
}

TEST(FileDrag, TheDataOutlivesTheDragForATargetThatKeepsIt) {
  TOleSession ole;
  const test::TempFolder folder(L"filedrag");
  const std::string file = folder.Utf8() + "Marker.lnk";
  ASSERT_TRUE(::CloseHandle(::CreateFileW(Widen(file).c_str(), GENERIC_WRITE, 0, nullptr,
                                          CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)));
  const UniqueWindow window = MakeDropWindow();
  ASSERT_TRUE(window);
  ::ShowWindow(window.get(), SW_SHOWNOACTIVATE);
  PumpMessages();
  KeepingTarget target;
  ASSERT_EQ(::RegisterDragDrop(window.get(), &target), S_OK);
  ::SetCursorPos(350, 350);

  // No button is held, so the drag drops at once on the window under the
  // pointer.
  EXPECT_TRUE(DragFileOut(file));
  ::RevokeDragDrop(window.get());
  ASSERT_TRUE(target.kept);

  ScribbleOverOldFrames();
  EXPECT_EQ(FirstDroppedName(*target.kept), Widen(file));
  // The target's is the only reference left, so the object goes with it.
  EXPECT_EQ(target.kept->AddRef(), 2u);
  target.kept->Release();
}

}  // namespace
}  // namespace qv::win
