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
//   qvctl.exe preview         the same for the shown preview window
//   qvctl.exe ping            exit 0 when the dock's UI thread answers a
//                             message within two seconds
//   qvctl.exe foreground      print the foreground window's title (exit 1
//                             when there is none)
//   qvctl.exe cursor          print "x y", where Wine has the pointer
//   qvctl.exe windows         print "class 'title' left top width height pid"
//                             of every shown top-level window, topmost first,
//                             then "foreground CLASS focus CLASS"
//   qvctl.exe client TITLE    print "left top" of the client area of the
//                             shown window titled TITLE, on the screen
//   qvctl.exe texts TITLE     print the text of every shown control of that
//                             window, one per line, in creation order
//   qvctl.exe settext TITLE TEXT   put TEXT into the first edit box of the
//                             window titled TITLE, as typing it would (any
//                             characters, which xdotool can't always type)
//   qvctl.exe minimized       print how many windows sit in the dock (one
//                             minimize window each, shown or not)
//   qvctl.exe animating       exit 0 while a minimize animation is shown
//   qvctl.exe shown HANDLE    exit 0 when that window is visible
//   qvctl.exe sysminimize HANDLE   ask that window to minimize, as its
//                             title bar button does
//   qvctl.exe closewindow HANDLE   ask that window to close
//   qvctl.exe hostile         send the dock minimize reports with handles it
//                             must refuse; print "NAME ANSWER" for each, then
//                             "hidden N": how many of qvctl's own and the
//                             dock's windows went invisible meanwhile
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

std::string ClassOf(HWND window) {
  wchar_t name[64] = {};
  if (window == nullptr || ::GetClassNameW(window, name, static_cast<int>(std::size(name))) == 0)
    return "none";
  return Utf8(name);
}

BOOL CALLBACK PrintAnyShownWindow(HWND window, LPARAM) {
  if (!::IsWindowVisible(window))
    return TRUE;
  wchar_t title[128] = {};
  ::GetWindowTextW(window, title, static_cast<int>(std::size(title)));
  RECT r{};
  ::GetWindowRect(window, &r);
  DWORD process = 0;
  ::GetWindowThreadProcessId(window, &process);
  printf("%s '%s' %ld %ld %ld %ld %lu\n", ClassOf(window).c_str(), Utf8(title).c_str(), r.left,
         r.top, r.right - r.left, r.bottom - r.top, process);
  return TRUE;
}

int CountWindows(const wchar_t* className, bool shownOnly) {
  struct Count {
    const wchar_t* className;
    bool shownOnly;
    int found;
  } count{className, shownOnly, 0};
  ::EnumWindows(
      [](HWND window, LPARAM param) -> BOOL {
        auto& c = *reinterpret_cast<Count*>(param);
        wchar_t name[64] = {};
        ::GetClassNameW(window, name, 64);
        if (wcscmp(name, c.className) == 0 && (!c.shownOnly || ::IsWindowVisible(window)))
          ++c.found;
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&count));
  return count.found;
}

HWND HandleArgument(const wchar_t* text) {
  return reinterpret_cast<HWND>(static_cast<uintptr_t>(wcstoull(text, nullptr, 10)));
}

LRESULT AskDockToMinimize(HWND dock, HWND window) {
  static const UINT message = ::RegisterWindowMessageW(L"WM_HWINDOWMINMAX");
  DWORD_PTR answer = 0;
  if (!::SendMessageTimeoutW(dock, message, reinterpret_cast<WPARAM>(window), 0, SMTO_NORMAL, 5000,
                             &answer))
    return -1;
  return static_cast<LRESULT>(answer);
}

// Handles another program could send by mistake or on purpose: the desktop,
// the dock's own window, one that no longer exists, a child window. A
// refused one is answered 0 and left as it is.
BOOL CALLBACK FindEdit(HWND child, LPARAM found) {
  wchar_t name[32] = {};
  ::GetClassNameW(child, name, static_cast<int>(std::size(name)));
  if (_wcsicmp(name, L"Edit") != 0)
    return TRUE;
  *reinterpret_cast<HWND*>(found) = child;
  return FALSE;
}

int PrintClientOrigin(const wchar_t* title) {
  HWND window = ::FindWindowW(nullptr, title);
  POINT origin{0, 0};
  if (window == nullptr || !::IsWindowVisible(window) || !::ClientToScreen(window, &origin))
    return 1;
  printf("%ld %ld\n", origin.x, origin.y);
  return 0;
}

// A drop-down list's window text is empty: its chosen entry stands for it.
bool ChosenEntry(HWND combo, wchar_t (&text)[1024]) {
  const LRESULT chosen = ::SendMessageW(combo, CB_GETCURSEL, 0, 0);
  if (chosen == CB_ERR || ::SendMessageW(combo, CB_GETLBTEXTLEN, chosen, 0) >= 1024)
    return false;
  return ::SendMessageW(combo, CB_GETLBTEXT, chosen, reinterpret_cast<LPARAM>(text)) > 0;
}

BOOL CALLBACK PrintShownText(HWND child, LPARAM) {
  if (!::IsWindowVisible(child))
    return TRUE;
  wchar_t className[32] = {};
  ::GetClassNameW(child, className, static_cast<int>(std::size(className)));
  wchar_t text[1024] = {};
  const bool found = _wcsicmp(className, L"ComboBox") == 0
                         ? ChosenEntry(child, text)
                         : ::GetWindowTextW(child, text, static_cast<int>(std::size(text))) > 0;
  if (found)
    printf("%s\n", Utf8(text).c_str());
  return TRUE;
}

int PrintShownTexts(const wchar_t* title) {
  HWND window = ::FindWindowW(nullptr, title);
  if (window == nullptr || !::IsWindowVisible(window))
    return 1;
  ::EnumChildWindows(window, PrintShownText, 0);
  return 0;
}

int SetEditText(const wchar_t* title, const wchar_t* text) {
  HWND window = ::FindWindowW(nullptr, title);
  HWND edit = nullptr;
  if (window != nullptr)
    ::EnumChildWindows(window, FindEdit, reinterpret_cast<LPARAM>(&edit));
  if (edit == nullptr)
    return 1;
  ::SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
  return 0;
}

int SendHostileReports() {
  HWND dock = DockWindow();
  if (!dock)
    return 1;
  HINSTANCE instance = ::GetModuleHandleW(nullptr);
  HWND parent = ::CreateWindowExW(0, L"STATIC", L"qvctl parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                  50, 50, 200, 100, nullptr, nullptr, instance, nullptr);
  HWND child = ::CreateWindowExW(0, L"STATIC", L"qvctl child", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20,
                                 parent, nullptr, instance, nullptr);
  HWND destroyed = ::CreateWindowExW(0, L"STATIC", L"gone", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                     50, 50, nullptr, nullptr, instance, nullptr);
  ::DestroyWindow(destroyed);
  const struct {
    const char* name;
    HWND window;
  } reports[] = {
      {"desktop", ::GetDesktopWindow()},
      {"dock", dock},
      {"destroyed", destroyed},
      {"child", child},
  };
  for (const auto& report : reports)
    printf("%s %lld\n", report.name,
           static_cast<long long>(AskDockToMinimize(dock, report.window)));
  int hidden = 0;
  for (HWND window : {dock, parent, child})
    hidden += ::IsWindowVisible(window) ? 0 : 1;
  printf("hidden %d\n", hidden);
  ::DestroyWindow(parent);
  return 0;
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
  if (command == L"ping") {
    // The dock's UI thread answers within two seconds.
    HWND dock = DockWindow();
    DWORD_PTR result = 0;
    return dock != nullptr &&
                   ::SendMessageTimeoutW(dock, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 2000, &result) != 0
               ? 0
               : 1;
  }
  if (command == L"menus")
    return PrintShownWindows(L"TXPopupWindow");
  if (command == L"stacks")
    return PrintShownWindows(L"TfrmStack");
  if (command == L"preview")
    return PrintShownWindows(L"TfrmPreview");
  if (command == L"foreground") {
    HWND window = ::GetForegroundWindow();
    if (!window)
      return 1;
    wchar_t title[256] = {};
    ::GetWindowTextW(window, title, static_cast<int>(std::size(title)));
    printf("%s\n", Utf8(title).c_str());
    return 0;
  }
  if (command == L"cursor") {
    POINT at{};
    if (!::GetCursorPos(&at))
      return 1;
    printf("%ld %ld\n", at.x, at.y);
    return 0;
  }
  if (command == L"windows") {
    ::EnumWindows(PrintAnyShownWindow, 0);
    GUITHREADINFO gui{};
    gui.cbSize = sizeof gui;
    ::GetGUIThreadInfo(0, &gui);
    printf("foreground %s focus %s\n", ClassOf(::GetForegroundWindow()).c_str(),
           ClassOf(gui.hwndFocus).c_str());
    return 0;
  }
  if (command == L"minimized") {
    printf("%d\n", CountWindows(L"TfrmMinMax", false));
    return 0;
  }
  if (command == L"animating")
    return CountWindows(L"TfrmMinMax", true) > 0 ? 0 : 1;
  if (command == L"hostile")
    return SendHostileReports();
  if (command == L"close") {
    HWND dock = DockWindow();
    if (!dock)
      return 1;
    ::PostMessageW(dock, WM_CLOSE, 0, 0);
    return 0;
  }
  if (argc < 3)
    return 2;
  if (command == L"client")
    return PrintClientOrigin(argv[2]);
  if (command == L"texts")
    return PrintShownTexts(argv[2]);
  if (command == L"settext")
    return argc < 4 ? 2 : SetEditText(argv[2], argv[3]);
  if (command == L"shortcut")
    return argc < 4 ? 2 : WriteShortcut(argv[2], argv[3]);
  if (command == L"shown")
    return ::IsWindowVisible(HandleArgument(argv[2])) ? 0 : 1;
  if (command == L"sysminimize")
    return ::PostMessageW(HandleArgument(argv[2]), WM_SYSCOMMAND, SC_MINIMIZE, 0) ? 0 : 1;
  if (command == L"closewindow")
    return ::PostMessageW(HandleArgument(argv[2]), WM_CLOSE, 0, 0) ? 0 : 1;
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
