// The options dialog's window: its controls, its pages and its keyboard
// handling. Plain controls laid out in pixels on the page panels; the
// dialog manager's IsDialogMessageW gives them Tab, Enter and Escape.
#include "win/settings/parameters_dialog.h"

#include <commctrl.h>

#include "core/config/languages.h"
#include "core/io/file_store.h"
#include "core/text/ascii_case.h"
#include "win/common/utf.h"
#include "win/settings/parameters_autostart.h"

namespace qv::win {
namespace {

// A control's id is 1000 plus its index in the layout. That keeps it clear of the menu's 900 and
// of IDOK and IDCANCEL (1 and 2), which HandleMessage treats as confirm and close.
constexpr int kFirstControlId = 1000;
constexpr int kMenuId = 900;

DWORD StyleOf(const ControlPlace& place) {
  // Every control starts a group of its own except a pair's second radio
  // button, so the arrow keys move only inside a pair.
  bool secondRadio = false;
  for (const RadioPairDef& pair : ParameterRadioPairs())
    secondRadio = secondRadio || pair.Names[1] == place.Name;
  const DWORD base = WS_CHILD | WS_VISIBLE | (secondRadio ? 0 : WS_GROUP);
  switch (place.Kind) {
    case ControlKind::Heading:
    case ControlKind::Label:
    case ControlKind::Text:
      return base | SS_LEFT | SS_NOPREFIX;
    case ControlKind::Slider:
      return base | WS_TABSTOP | TBS_HORZ | TBS_NOTICKS;
    case ControlKind::Check:
      return base | WS_TABSTOP | BS_AUTOCHECKBOX;
    case ControlKind::Radio:
      // Only the first button of a pair starts as a tab stop, so Tab enters the pair once and the
      // arrow keys move inside it.
      return base | (secondRadio ? 0 : WS_TABSTOP) | BS_AUTORADIOBUTTON;
    case ControlKind::Button:
      // The default look goes to the same button that HandleMessage names in answer to
      // DM_GETDEFID; the two must stay together.
      return base | WS_TABSTOP | (place.Name == "Button3" ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    case ControlKind::List:
      return base | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
    case ControlKind::Edit:
      return base | WS_TABSTOP | ES_AUTOHSCROLL;
    case ControlKind::Swatch:
    case ControlKind::Play:
    case ControlKind::Link:
      return base | WS_TABSTOP | BS_OWNERDRAW;
    case ControlKind::Preview:
      return base | SS_OWNERDRAW;
  }
  return base;
}

// Has to agree with StyleOf: the low style bits mean different things to each window class, so an
// SS_ style on a button or a BS_ style on a static would select something else. Check, radio, push
// and owner-drawn buttons all fall to the default.
const wchar_t* ClassOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::Slider:
      return TRACKBAR_CLASSW;
    case ControlKind::List:
      return L"COMBOBOX";
    case ControlKind::Edit:
      return L"EDIT";
    case ControlKind::Heading:
    case ControlKind::Label:
    case ControlKind::Text:
    case ControlKind::Preview:
      return L"STATIC";
    default:
      return L"BUTTON";
  }
}

}  // namespace

// services_ is declared before form_ and so is initialised first. The form has to be given
// references from the member, because the parameter has been moved from by then.
TfrmParameters::TfrmParameters(ParametersServices services)
    : services_(std::move(services)), form_(services_.Settings, services_.Languages, *this) {}

TfrmParameters::~TfrmParameters() {
  // The window and its controls go while every member is still there: a
  // control may notify the dialog as it is destroyed.
  if (Handle() != nullptr)
    ::DestroyWindow(Handle());
}

// The order matters: the fonts and page panels must exist before CreateControls, which uses them
// as heading font and parents, and the controls must exist before the lists are filled, since
// those are looked up by name. The window stays hidden until ShowParameters.
bool TfrmParameters::Create() {
  INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
  ::InitCommonControlsEx(&classes);
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  const DWORD exStyle = WS_EX_APPWINDOW | WS_EX_CONTROLPARENT;
  // Starts as the wanted client area and is grown to the outer frame. Its left and top turn
  // negative in the process, so the window size is the difference of the edges, not right and
  // bottom alone.
  RECT frame{0, 0, kClientWidth, kClientHeight};
  ::AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  if (!CreateHandle({L"QvParameters", kParametersCaption, style, exStyle,
                     RECT{0, 0, frame.right - frame.left, frame.bottom - frame.top}, nullptr}))
    return false;
  PlaceCentred();
  headingFont_ = DerivedFont(FW_BOLD, false, 4);
  linkFont_ = DerivedFont(FW_BOLD, false);
  linkHoverFont_ = DerivedFont(FW_BOLD, true);
  BuildNavigation();
  CreateControls();
  ShowPage("icons");
  FillLanguages();
  RefreshSkins();
  RefreshSchemes();
  // Focus rectangles show from the start, not only after a first key.
  ::SendMessageW(Handle(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS | UISF_HIDEACCEL),
                 0);
  return true;
}

// Uses the window's real outer size and the full primary screen. A window 700 wide on a screen of
// 1920 starts at (1920 - 700) / 2 = 610.
void TfrmParameters::PlaceCentred() {
  RECT window;
  ::GetWindowRect(Handle(), &window);
  const int width = window.right - window.left;
  const int height = window.bottom - window.top;
  ::SetWindowPos(Handle(), nullptr, (::GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                 (::GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TfrmParameters::BuildNavigation() {
  menu_.Create(Handle(), kMenuBounds, kMenuId);
  menu_.SetExpandGroups(false);
  menu_.SetMoveItems(false);
  menu_.SetItemHeight(20);
  groups_[0] = menu_.AddGroup(TextOr(services_.Languages, TextId::Dock, "Dock"));
  groups_[1] = menu_.AddGroup(TextOr(services_.Languages, TextId::Other, "Other"));
  const auto pages = ParameterPages();
  // The panel, the menu item and the table entry of a page share one index. pages_ has room for
  // seven, so the table must not grow past that without it.
  for (size_t i = 0; i < pages.size(); ++i) {
    pages_[i].Create(Handle(), kPageBounds);
    std::shared_ptr<TGdipBitmap> picture;
    const std::string file = services_.ProgramFolder + std::string(pages[i].Picture);
    // Without the file the picture stays null, and the page and its menu item are made without
    // one. Otherwise both share the same bitmap.
    if (io::FileExists(file)) {
      picture = std::make_shared<TGdipBitmap>();
      picture->CreateFromFile(file);
    }
    pages_[i].SetPicture(picture);
    // The table counts groups from 1 and groups_ from 0, so group 1 goes into groups_[0], the Dock
    // group.
    items_.push_back(menu_.AddItem(groups_[pages[i].Group - 1],
                                   TextOr(services_.Languages, pages[i].Caption, pages[i].Fallback),
                                   std::string(pages[i].Name), picture));
  }
  for (TXPanelGroup* group : groups_)
    menu_.SetExpanded(group, true);
  menu_.SelectItem(items_.front());
  // Items are added under the page's fixed name, which is what ShowPage compares, so a translated
  // caption does not affect which page opens.
  menu_.OnClickItem = [this](TXPanelItem& item) { ShowPage(menu_.ItemName(&item)); };
}

void TfrmParameters::CreateControls() {
  const auto& layout = ParametersLayout();
  for (size_t i = 0; i < layout.size(); ++i) {
    HWND control = CreateControl(layout[i], kFirstControlId + static_cast<int>(i));
    controls_[layout[i].Name] = control;
    // Keeps a pointer into the layout table, not a copy, so the table must stay in place as long
    // as the dialog lives. The commands find a control's name and kind through this map.
    places_[control] = &layout[i];
  }
  for (const SliderDef& def : ParameterSliders()) {
    HWND slider = Control(def.Name);
    ::SendMessageW(slider, TBM_SETRANGEMIN, FALSE, def.Min);
    ::SendMessageW(slider, TBM_SETRANGEMAX, TRUE, def.Max);
  }
  ::SetWindowSubclass(Control("Label32"), &TfrmParameters::LinkProcedure, 1,
                      reinterpret_cast<DWORD_PTR>(this));
}

HWND TfrmParameters::CreateControl(const ControlPlace& place, int id) {
  // A control without a page sits on the dialog itself and stays visible whichever page is shown.
  // Its X and Y count from the parent chosen here.
  HWND parent = place.Page ? pages_[static_cast<size_t>(*place.Page)].Handle() : Handle();
  const DWORD exStyle = place.Kind == ControlKind::Edit ? WS_EX_CLIENTEDGE : 0;
  HWND control = ::CreateWindowExW(exStyle, ClassOf(place.Kind), Widen(place.Text).c_str(),
                                   StyleOf(place), place.X, place.Y, place.Width, place.Height,
                                   parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                   ::GetModuleHandleW(nullptr), nullptr);
  // A control does not own the font it is given. The stock font needs no release, while
  // headingFont_ must outlive the headings, which the destructor ensures by destroying the window
  // first.
  HFONT font = place.Kind == ControlKind::Heading
                   ? headingFont_.get()
                   : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

HWND TfrmParameters::Control(std::string_view name) const {
  const auto found = controls_.find(name);
  return found == controls_.end() ? nullptr : found->second;
}

// Shows the page with this name and hides the others; a name that matches none hides them all.
void TfrmParameters::ShowPage(std::string_view name) {
  const auto pages = ParameterPages();
  for (size_t i = 0; i < pages.size(); ++i)
    ::ShowWindow(pages_[i].Handle(),
                 EqualsIgnoringAsciiCase(pages[i].Name, name) ? SW_SHOW : SW_HIDE);
}

// One entry per language file, named by its description and carrying its
// languagename; the loaded language is selected.
void TfrmParameters::FillLanguages() {
  HWND list = Control(kLanguageList);
  ::SendMessageW(list, CB_RESETCONTENT, 0, 0);
  // Cleared together with the list, because SelectedLanguageName uses the list's index to look up
  // this vector.
  languageNames_.clear();
  TLanguages& languages = services_.Languages;
  for (int i = 0; i < languages.Count(); ++i) {
    const std::string name = languages.ReadTextFromFile(i, TextId::LanguageName);
    ::SendMessageW(list, CB_ADDSTRING, 0,
                   reinterpret_cast<LPARAM>(
                       Widen(languages.ReadTextFromFile(i, TextId::Description)).c_str()));
    // The size before the push is the index of the entry just added: for the third language it is
    // 2. This holds because StyleOf creates the list without sorting; a sorted list would break
    // the match between entries and names.
    if (EqualsIgnoringAsciiCase(name, languages.Name))
      ::SendMessageW(list, CB_SETCURSEL, languageNames_.size(), 0);
    languageNames_.push_back(name);
  }
}

void TfrmParameters::ShowParameters() {
  FillContext context;
  const DockFigures figures = services_.Host.Figures();
  // The figures are passed by position, so this order must follow the fields of the target type.
  context.Figures = {figures.ConfiguredIconSize, figures.LargeIconSize, figures.PanelHideIn,
                     figures.MaxGridItems};
  context.AutostartLinkExists = AutostartLinkExists();
  context.LoadedSkinFile = services_.Host.LoadedSkinFile();
  // Filled while the dialog may still be hidden, so it opens with current values.
  form_.Fill(context);
  ::ShowWindow(Handle(), ::IsIconic(Handle()) ? SW_RESTORE : SW_SHOW);
  ::SetForegroundWindow(Handle());
  // Has to follow ShowWindow: in a hidden dialog no control counts as visible, and the remembered
  // focus would be lost to the first control.
  RestoreFocus();
}

// Back to the control that had the focus, or to the first one when that is
// on a page no longer shown.
void TfrmParameters::RestoreFocus() {
  // IsWindowVisible also looks at the parents, so a control on a hidden page counts as not visible
  // even though it was never hidden itself.
  if (lastFocus_ == nullptr || !::IsWindowVisible(lastFocus_))
    lastFocus_ = ::GetNextDlgTabItem(Handle(), nullptr, FALSE);
  ::SetFocus(lastFocus_);
}

void TfrmParameters::Hide() {
  ::ShowWindow(Handle(), SW_HIDE);
}

// Takes messages only while the dialog is visible and only for the dialog or its children. Other
// windows of the thread keep their own Tab, Enter and Escape.
bool TfrmParameters::HandleDialogMessage(MSG& message) {
  if (Handle() == nullptr || !::IsWindowVisible(Handle()))
    return false;
  if (message.hwnd != Handle() && !::IsChild(Handle(), message.hwnd))
    return false;
  return ::IsDialogMessageW(Handle(), &message) != FALSE;
}

LRESULT TfrmParameters::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      // Escape comes from the dialog manager as IDCANCEL, and IDOK confirms. A command without a
      // control handle that is neither of these is dropped here, as OnCommand works by handle.
      if (lParam == 0 || LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        if (LOWORD(wParam) == IDOK)
          Confirm();
        else if (LOWORD(wParam) == IDCANCEL)
          Hide();
        return 0;
      }
      OnCommand(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
      return 0;
    case WM_HSCROLL:
      OnSlider(reinterpret_cast<HWND>(lParam));
      return 0;
    case WM_DRAWITEM:
      return OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)) ? TRUE : FALSE;
    case DM_GETDEFID:
      // This is not a system dialog window, so it has to name its default button itself for Enter
      // to press it.
      return MAKELRESULT(::GetDlgCtrlID(Control("Button3")), DC_HASDEFID);
    case WM_ACTIVATE:
      // Like a dialog: the focus leaves with the activation and comes back
      // to the same control.
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = ::GetFocus();
        // Only a focus inside the dialog is remembered; with none, the earlier one is kept.
        if (focus != nullptr && ::IsChild(Handle(), focus))
          lastFocus_ = focus;
      } else {
        RestoreFocus();
      }
      return 0;
    case WM_CLOSE:
      // Only hides: the default handling would destroy the window, and the next ShowParameters
      // needs it with its controls.
      Hide();
      return 0;
    case WM_ERASEBKGND: {
      RECT client;
      ::GetClientRect(Handle(), &client);
      ::FillRect(reinterpret_cast<HDC>(wParam), &client, ::GetSysColorBrush(COLOR_BTNFACE));
      // A nonzero answer says the background is done, so Windows does not erase it again.
      return 1;
    }
    default:
      return Default(message, wParam, lParam);
  }
}

}  // namespace qv::win
