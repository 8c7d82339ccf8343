// Acts on a running dock from outside, as a user or another program would.
//   qvctl.exe dock            exit 0 when the dock window exists
//   qvctl.exe visible         exit 0 when it is shown: start-up has finished
//                             (the dock shows itself last, its hook armed)
//   qvctl.exe close           ask the dock window to close
//   qvctl.exe msgbox CAPTION  print the text of the message box with that
//                             caption (exit 1 when there is none)
//   qvctl.exe ok CAPTION      press the default button of that message box
//   qvctl.exe shortcut TARGET LINK   write a shell shortcut LINK to TARGET
//   qvctl.exe menus           print "left top width height" of every shown
//                             popup menu level, topmost first: an open
//                             sub-menu before its parent (exit 1 when
//                             none is shown)
//   qvctl.exe stacks          the same for every shown stack window
//   qvctl.exe foreground      print the foreground window's title (exit 1
//                             when there is none)
#include <windows.h>
#include <objidl.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

HWND DockWindow() {
  return ::FindWindowW(L"TfrmKelvDock", L"Quorvane Dock");
}

HWND MessageBoxWindow(const wchar_t* caption) {
  return ::FindWindowW(L"#32770", caption);
}

std::string Utf8(const std::wstring& text) {
  int n = ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n > 0 ? n - 1 : 0), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, out.data(), n, nullptr, nullptr);
  return out;
}

// The message text is the static control that is not the icon.
std::wstring MessageText(HWND box) {
  std::wstring found;
  for (HWND child = ::GetWindow(box, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    wchar_t className[32] = {};
    ::GetClassNameW(child, className, 32);
    if (_wcsicmp(className, L"Static") != 0)
      continue;
    wchar_t text[1024] = {};
    ::GetWindowTextW(child, text, 1024);
    if (text[0] != L'\0')
      found = text;
  }
  return found;
}

// Writes LINK pointing at TARGET through the shell's own link object.
int WriteShortcut(const wchar_t* target, const wchar_t* link) {
  if (FAILED(::CoInitialize(nullptr)))
    return 1;
  IShellLinkW* shellLink = nullptr;
  int result = 1;
  if (SUCCEEDED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&shellLink)))) {
    shellLink->SetPath(target);
    IPersistFile* file = nullptr;
    if (SUCCEEDED(shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
      if (SUCCEEDED(file->Save(link, TRUE)))
        result = 0;
      file->Release();
    }
    shellLink->Release();
  }
  ::CoUninitialize();
  return result;
}

struct ShownWindows {
  const wchar_t* className;
  int found = 0;
};

BOOL CALLBACK PrintShownWindow(HWND window, LPARAM param) {
  auto& shown = *reinterpret_cast<ShownWindows*>(param);
  wchar_t className[32] = {};
  ::GetClassNameW(window, className, 32);
  if (wcscmp(className, shown.className) != 0 || !::IsWindowVisible(window))
    return TRUE;
  RECT r;
  ::GetWindowRect(window, &r);
  printf("%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
  ++shown.found;
  return TRUE;
}

// Top-level windows come topmost first; a sub-menu opens above its parent.
int PrintShownWindows(const wchar_t* className) {
  ShownWindows shown{className};
  ::EnumWindows(PrintShownWindow, reinterpret_cast<LPARAM>(&shown));
  return shown.found > 0 ? 0 : 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2)
    return 2;
  std::wstring command = argv[1];
  if (command == L"dock")
    return DockWindow() ? 0 : 1;
  if (command == L"visible") {
    HWND dock = DockWindow();
    return dock != nullptr && ::IsWindowVisible(dock) ? 0 : 1;
  }
  if (command == L"menus")
    return PrintShownWindows(L"TXPopupWindow");
  if (command == L"stacks")
    return PrintShownWindows(L"TfrmStack");
  if (command == L"foreground") {
    HWND window = ::GetForegroundWindow();
    if (!window)
      return 1;
    wchar_t title[256] = {};
    ::GetWindowTextW(window, title, static_cast<int>(std::size(title)));
    printf("%s\n", Utf8(title).c_str());
    return 0;
  }
  if (command == L"close") {
    HWND dock = DockWindow();
    if (!dock)
      return 1;
    ::PostMessageW(dock, WM_CLOSE, 0, 0);
    return 0;
  }
  if (argc < 3)
    return 2;
  if (command == L"shortcut")
    return argc < 4 ? 2 : WriteShortcut(argv[2], argv[3]);
  HWND box = MessageBoxWindow(argv[2]);
  if (!box)
    return 1;
  if (command == L"msgbox") {
    printf("%s\n", Utf8(MessageText(box)).c_str());
    return 0;
  }
  if (command == L"ok") {
    ::PostMessageW(box, WM_COMMAND, IDOK, 0);
    return 0;
  }
  return 2;
}
