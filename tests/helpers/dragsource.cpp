// A window that starts a real OLE drag of files, as a file manager does,
// when the left button goes down on it. The files are listed one per line,
// in UTF-8, in a list file, so that any name reaches the drag unchanged.
// It ends when the drag ends, or after two minutes.
//   dragsource.exe <log file> <left> <top> <list file>
// Log lines: "ready", then "effect <n>" with the drop effect the target
// chose (0: refused or cancelled).
#include <windows.h>
#include <ole2.h>

#include <fstream>
#include <string>
#include <vector>

#include "log_file.h"
#include "win/dragdrop/file_data_object.h"
#include "win/dragdrop/file_drop_source.h"

namespace {

constexpr int kSide = 48;
const wchar_t* gLog = nullptr;
std::vector<std::wstring> gFiles;

std::wstring WideOf(const std::string& utf8) {
  const int n =
      ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(n), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
  return wide;
}

std::vector<std::wstring> ReadList(const wchar_t* path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::wstring> files;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    if (!line.empty())
      files.push_back(WideOf(line));
  }
  return files;
}

void Drag() {
  auto data = qv::win::MakeFileDataObject(gFiles);
  auto source = qv::win::MakeFileDropSource();
  DWORD effect = DROPEFFECT_NONE;
  ::DoDragDrop(data.get(), source.get(), DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK,
               &effect);
  AppendLine(gLog, ("effect " + std::to_string(effect)).c_str());
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_LBUTTONDOWN) {
    Drag();
    ::PostQuitMessage(0);
    return 0;
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 5)
    return 2;
  gLog = argv[1];
  const int left = _wtoi(argv[2]);
  const int top = _wtoi(argv[3]);
  gFiles = ReadList(argv[4]);
  ::OleInitialize(nullptr);

  WNDCLASSW wc{};
  wc.lpfnWndProc = WindowProc;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.hbrBackground = static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH));
  wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = L"DragSource";
  ::RegisterClassW(&wc);
  HWND window =
      ::CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, L"DragSource", L"Drag source", WS_POPUP,
                        left, top, kSide, kSide, nullptr, nullptr, wc.hInstance, nullptr);
  ::ShowWindow(window, SW_SHOWNORMAL);
  ::UpdateWindow(window);
  AppendLine(gLog, "ready");

  ::SetTimer(nullptr, 0, 120000, nullptr);
  MSG message;
  while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (message.message == WM_TIMER && message.hwnd == nullptr)
      break;
    ::DispatchMessageW(&message);
  }
  ::OleUninitialize();
  return 0;
}
