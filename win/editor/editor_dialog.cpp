// The item editor: a dialog of plain controls laid out in pixels, as the
// editor has always looked, with the default GUI font. The dialog manager
// gives it Tab, Enter (OK) and Escape (Cancel).
#include "win/editor/editor_dialog.h"

#include <cstring>
#include <string_view>
#include <vector>

#include "win/common/utf.h"
#include "win/editor/editor_picture.h"
#include "win/editor/choose_target.h"
#include "win/shell/browse_folder.h"
#include "win/shell/choose_picture.h"

namespace qv::win {
namespace {

// The area inside the frame; PlaceOnScreen adds the frame around it. The controls reach 392 + 21 =
// 413 across and 256 + 25 = 281 down, so a larger or added control may need these raised.
constexpr int kClientWidth = 414;
constexpr int kClientHeight = 292;

enum ControlId : int {
  kPicture = 100,
  kChange = 104,
  kClear = 105,
  kCaptionEdit = 201,
  kPathEdit = 202,
  kPathMenu = 203,
  kArgumentsEdit = 204,
  kWorkDirEdit = 205,
  // The menu's ids come back as TrackPopupMenu's result and don't pass through OnCommand.
  kMenuFile = 301,
  kMenuDirectory = 302,
};

// One row of kControls, in client pixels. CreateControls adds WS_CHILD and WS_VISIBLE to Style. An
// Id of -1 is for controls that are never looked up again.
struct ControlPlace {
  const wchar_t* Class;
  const wchar_t* Text;
  int Id;
  DWORD Style;
  int X, Y, Width, Height;
};

constexpr DWORD kTab = WS_TABSTOP;
constexpr DWORD kEditStyle = kTab | ES_AUTOHSCROLL;
constexpr DWORD kButtonStyle = kTab | BS_PUSHBUTTON;

// In reading order, which is also the Tab order: the picture's column, then
// the texts, then the dialog's buttons.
constexpr ControlPlace kControls[] = {
    {L"STATIC", L"", kPicture, SS_OWNERDRAW, 8, 8, 128, 128},
    {L"BUTTON", L"Change", kChange, kButtonStyle, 8, 138, 129, 20},
    {L"BUTTON", L"Clear", kClear, kButtonStyle, 8, 162, 129, 20},
    {L"STATIC", L"Caption:", -1, 0, 144, 8, 257, 16},
    {L"EDIT", L"", kCaptionEdit, kEditStyle, 152, 32, 257, 21},
    {L"STATIC", L"Path:", -1, 0, 144, 64, 257, 16},
    {L"EDIT", L"", kPathEdit, kEditStyle, 152, 88, 233, 21},
    {L"BUTTON", L"...", kPathMenu, kButtonStyle, 392, 88, 21, 21},
    {L"STATIC", L"Parameters:", -1, 0, 144, 120, 257, 16},
    {L"EDIT", L"", kArgumentsEdit, kEditStyle, 152, 144, 257, 21},
    {L"STATIC", L"Work directory:", -1, 0, 144, 176, 257, 16},
    {L"EDIT", L"", kWorkDirEdit, kEditStyle, 152, 200, 257, 21},
    {L"STATIC", L"", -1, SS_ETCHEDHORZ, 8, 248, 401, 2},
    {L"BUTTON", L"OK", IDOK, kTab | BS_DEFPUSHBUTTON, 244, 256, 75, 25},
    {L"BUTTON", L"Cancel", IDCANCEL, kButtonStyle, 328, 256, 75, 25},
};

// One editing session: the dialog's state between its messages.
class TfrmEditor {
 public:
  explicit TfrmEditor(const EditorSetup& setup) : setup_(setup), iconFile_(setup.Fields.Icon) {}

  std::optional<EditorFields> Run(HWND owner);

 private:
  static INT_PTR CALLBACK Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void CreateControls();
  void FillControls();
  void PlaceOnScreen();
  void OnCommand(int id, int code);
  void UpdateOk();
  void PopupPathMenu();
  void ChooseFile();
  void ChooseFolder();
  void ChangeIcon();
  void ClearIcon();
  std::string TextOf(int id) const;
  void SetTextOf(int id, const std::string& text);
  EditorFields Results() const;

  // Held by reference, so the caller's setup must outlive the session; Run returns only once the
  // dialog has closed.
  const EditorSetup& setup_;
  HWND dialog_ = nullptr;
  // The icon's path has no edit box, so it is kept here. It starts as the given one, and OK
  // returns it unchanged if the picture wasn't touched.
  std::string iconFile_;
  TEditorPicture picture_;
  // Filled before the dialog ends, because the edit boxes are gone by the time Run returns it.
  std::optional<EditorFields> result_;
};

// A dialog template with no controls: they are made in pixels afterwards.
std::vector<DWORD> EmptyTemplate() {
  DLGTEMPLATE header{};
  header.style = DS_MODALFRAME | DS_SETFOREGROUND | WS_POPUP | WS_CAPTION | WS_SYSMENU;
  header.dwExtendedStyle = WS_EX_TOPMOST | WS_EX_DLGMODALFRAME;
  // The menu, class and title that follow the header: none, default, empty.
  const WORD tail[3] = {0, 0, 0};
  // DWORDs give the alignment a dialog template needs. The header takes 18 bytes and the tail 6,
  // so this makes (18 + 6 + 4) / 4 + 1 = 8 DWORDs, 32 bytes for the 24 used.
  std::vector<DWORD> memory((sizeof header + sizeof tail + sizeof(DWORD)) / sizeof(DWORD) + 1);
  auto* bytes = reinterpret_cast<unsigned char*>(memory.data());
  std::memcpy(bytes, &header, sizeof header);
  std::memcpy(bytes + sizeof header, tail, sizeof tail);
  return memory;
}

std::optional<EditorFields> TfrmEditor::Run(HWND owner) {
  const std::vector<DWORD> memory = EmptyTemplate();
  // `this` travels as the LPARAM of WM_INITDIALOG, where Procedure picks it up. A dialog that
  // can't be created doesn't answer IDOK, so it ends like Cancel, with nullopt.
  const INT_PTR answer = ::DialogBoxIndirectParamW(
      ::GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(memory.data()), owner,
      &TfrmEditor::Procedure, reinterpret_cast<LPARAM>(this));
  return answer == IDOK ? result_ : std::nullopt;
}

INT_PTR CALLBACK TfrmEditor::Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    ::SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    // Set before Handle runs, since the methods reach the controls through dialog_.
    reinterpret_cast<TfrmEditor*>(lParam)->dialog_ = dialog;
  }
  auto* self = reinterpret_cast<TfrmEditor*>(::GetWindowLongPtrW(dialog, DWLP_USER));
  // Messages sent before WM_INITDIALOG find no object yet and get the default handling.
  if (self == nullptr)
    return FALSE;
  try {
    return self->Handle(message, wParam, lParam);
  } catch (...) {
    // An exception must not unwind through the system's code that called this, so the message
    // counts as not handled.
    return FALSE;
  }
}

INT_PTR TfrmEditor::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      ::SetWindowTextW(dialog_, kEditorCaption);
      // The controls must exist before they are filled, and be enabled or disabled before the
      // focus is chosen: a disabled caption box can't take it, so it goes to the Change button.
      CreateControls();
      FillControls();
      PlaceOnScreen();
      ::SetFocus(::GetDlgItem(dialog_, ::IsWindowEnabled(::GetDlgItem(dialog_, kCaptionEdit))
                                           ? kCaptionEdit
                                           : kChange));
      return FALSE;  // the focus is set
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_DRAWITEM:
      if (wParam != kPicture)
        return FALSE;
      picture_.Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    default:
      return FALSE;
  }
}

void TfrmEditor::CreateControls() {
  const HFONT font = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  // The dialog manager tabs through the children in the order they were made, so the table's order
  // carries over.
  for (const ControlPlace& place : kControls) {
    // The sunken edge is an extended style, so the table's Style column can't hold it.
    const DWORD border = std::wstring_view(place.Class) == L"EDIT" ? WS_EX_CLIENTEDGE : 0;
    HWND control = ::CreateWindowExW(
        border, place.Class, place.Text, WS_CHILD | WS_VISIBLE | place.Style, place.X, place.Y,
        place.Width, place.Height, dialog_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(place.Id)),
        ::GetModuleHandleW(nullptr), nullptr);
    ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
}

void TfrmEditor::FillControls() {
  // Writing to the caption or path box can send EN_CHANGE and so run UpdateOk on half-filled
  // fields. The call at the end decides with all of them in place.
  SetTextOf(kCaptionEdit, setup_.Fields.Caption);
  SetTextOf(kPathEdit, setup_.Fields.Cmd);
  SetTextOf(kArgumentsEdit, setup_.Fields.Arguments);
  SetTextOf(kWorkDirEdit, setup_.Fields.WorkDir);
  const EditorEnabling& enabling = setup_.Enabling;
  ::EnableWindow(::GetDlgItem(dialog_, kCaptionEdit), enabling.Caption);
  for (int id : {kPathEdit, kArgumentsEdit, kWorkDirEdit, kPathMenu})
    ::EnableWindow(::GetDlgItem(dialog_, id), enabling.Path);
  for (int id : {kChange, kClear})
    ::EnableWindow(::GetDlgItem(dialog_, id), enabling.IconButtons);
  // With any other value the picture stays as it was constructed.
  if (setup_.Picture == EditorPicture::IconFile)
    picture_.ShowFile(setup_.Fields.Icon);
  else if (setup_.Picture == EditorPicture::ShellIcon)
    picture_.ShowShellIcon(setup_.Fields.Cmd);
  UpdateOk();
}

// Centred on the desktop, on top of everything, without taking the
// activation from wherever it is.
void TfrmEditor::PlaceOnScreen() {
  // AdjustWindowRectEx grows the rectangle outwards, so left and top go below 0. With borders of 3
  // pixels, left is -3 and right 417, which makes the width 420.
  RECT frame{0, 0, kClientWidth, kClientHeight};
  ::AdjustWindowRectEx(&frame, static_cast<DWORD>(::GetWindowLongPtrW(dialog_, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(::GetWindowLongPtrW(dialog_, GWL_EXSTYLE)));
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  // On a primary screen 1920 pixels wide, a 420-pixel dialog starts at (1920 - 420) / 2 = 750.
  const int left = (::GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  const int top = (::GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  ::SetWindowPos(dialog_, HWND_TOPMOST, left, top, width, height, SWP_NOACTIVATE);
}

void TfrmEditor::OnCommand(int id, int code) {
  switch (id) {
    case IDOK:
      if (!::IsWindowEnabled(::GetDlgItem(dialog_, IDOK)))
        return;  // Enter on an empty caption
      result_ = Results();
      ::EndDialog(dialog_, IDOK);
      return;
    case IDCANCEL:
      ::EndDialog(dialog_, IDCANCEL);
      return;
    case kCaptionEdit:
    case kPathEdit:
      // Edit boxes send other notices under the same id, such as gaining the focus; only a change
      // of text can alter the answer.
      if (code == EN_CHANGE)
        UpdateOk();
      return;
    case kPathMenu:
      PopupPathMenu();
      return;
    case kChange:
      ChangeIcon();
      return;
    case kClear:
      ClearIcon();
      return;
    default:
      return;
  }
}

void TfrmEditor::UpdateOk() {
  // Judged by what the boxes hold now, as setup_ keeps the starting values.
  const bool ok = OkEnabled(setup_.Enabling, TextOf(kCaptionEdit), TextOf(kPathEdit));
  ::EnableWindow(::GetDlgItem(dialog_, IDOK), ok);
}

// Below the "..." button, its left edges aligned.
void TfrmEditor::PopupPathMenu() {
  HMENU menu = ::CreatePopupMenu();
  if (menu == nullptr)
    return;
  ::AppendMenuW(menu, MF_STRING, kMenuFile, L"File");
  ::AppendMenuW(menu, MF_STRING, kMenuDirectory, L"Directory");
  RECT button{};
  ::GetWindowRect(::GetDlgItem(dialog_, kPathMenu), &button);
  // TPM_RETURNCMD makes the call wait and return the chosen id, or 0 when the menu is dismissed,
  // in which case neither branch below runs.
  const int chosen = static_cast<int>(
      ::TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD | TPM_NONOTIFY,
                       button.left, button.bottom, 0, dialog_, nullptr));
  ::DestroyMenu(menu);
  if (chosen == kMenuFile)
    ChooseFile();
  else if (chosen == kMenuDirectory)
    ChooseFolder();
}

void TfrmEditor::ChooseFile() {
  if (auto file = ChooseTarget(dialog_, TextOf(kPathEdit)))
    SetTextOf(kPathEdit, *file);
}

void TfrmEditor::ChooseFolder() {
  // Goes in as the starting folder and comes back as the chosen one; the box is left alone unless
  // the call returns true.
  std::string path = TextOf(kPathEdit);
  BrowseOptions options;
  options.editBox = true;
  if (BrowseForFolder(dialog_, setup_.SelectDirectoryTitle, "", path, options))
    SetTextOf(kPathEdit, path);
}

// The name is kept even when the picture can't be shown: the dock may still
// make something of it.
void TfrmEditor::ChangeIcon() {
  const auto file =
      ChoosePicture(dialog_, ChoosePictureTexts{L"Icons files (*.png)", L"*.png"}, iconFile_);
  if (!file)
    return;
  iconFile_ = *file;
  // The picture is painted on WM_DRAWITEM, so the control has to be invalidated for the new one to
  // appear.
  picture_.ShowFile(iconFile_);
  ::InvalidateRect(::GetDlgItem(dialog_, kPicture), nullptr, TRUE);
}

void TfrmEditor::ClearIcon() {
  iconFile_.clear();
  // Uses the path now in the box, which may differ from the one the dialog opened with.
  picture_.ShowShellIcon(TextOf(kPathEdit));
  ::InvalidateRect(::GetDlgItem(dialog_, kPicture), nullptr, TRUE);
}

std::string TfrmEditor::TextOf(int id) const {
  HWND control = ::GetDlgItem(dialog_, id);
  const int length = ::GetWindowTextLengthW(control);
  // The reported length leaves out the NUL and may be larger than the real one, so the count that
  // GetWindowTextW returns sets the final size. An empty box gives 0 and an empty string.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  text.resize(static_cast<size_t>(::GetWindowTextW(control, text.data(), length + 1)));
  return Narrow(text);
}

void TfrmEditor::SetTextOf(int id, const std::string& text) {
  ::SetDlgItemTextW(dialog_, id, Widen(text).c_str());
}

EditorFields TfrmEditor::Results() const {
  // The values are matched to the members by position, and all are strings, so a swapped pair
  // would still compile.
  return {TextOf(kCaptionEdit), TextOf(kPathEdit), TextOf(kArgumentsEdit), TextOf(kWorkDirEdit),
          iconFile_};
}

}  // namespace

std::optional<EditorFields> RunItemEditor(HWND owner, const EditorSetup& setup) {
  // The window keeps a plain pointer to this local object, which works because Run doesn't return
  // while the dialog is open.
  TfrmEditor editor(setup);
  return editor.Run(owner);
}

}  // namespace qv::win
