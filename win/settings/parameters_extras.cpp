// The colour swatches, the play pictures, the home page link, Help and the
// file types' Read button.
#include <windows.h>

#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>

#include <array>

#include "core/config/settings_store.h"
#include "core/io/file_store.h"
#include "win/common/utf.h"
#include "win/settings/parameters_dialog.h"

namespace qv::win {
namespace {

constexpr COLORREF kLinkColour = RGB(79, 129, 183);

// DrawSwatch, DrawPlay and DrawLink call this last, over a freshly painted item: DrawFocusRect
// inverts pixels, so a second call on the same rectangle would wipe the first out. ODS_NOFOCUSRECT
// is set while Windows hides its keyboard cues, and no frame is drawn then.
void DrawFocus(const DRAWITEMSTRUCT& item) {
  if ((item.itemState & ODS_FOCUS) == 0 || (item.itemState & ODS_NOFOCUSRECT) != 0)
    return;
  RECT focus = item.rcItem;
  ::InflateRect(&focus, -2, -2);
  ::DrawFocusRect(item.hDC, &focus);
}

// A push button's face, pressed while it is held down.
void DrawButtonFace(const DRAWITEMSTRUCT& item) {
  // A copy, because DrawFrameControl takes a RECT it may write to and the item is const.
  RECT face = item.rcItem;
  ::DrawFrameControl(item.hDC, &face, DFC_BUTTON,
                     DFCS_BUTTONPUSH | ((item.itemState & ODS_SELECTED) ? DFCS_PUSHED : 0));
}

}  // namespace

void TfrmParameters::ChooseSwatch(const std::string& name) {
  // The dialog's custom colours stay from one choice to the next.
  static std::array<COLORREF, 16> custom{};
  // operator[] adds a default colour for a name that ShowSwatch has not set yet.
  const Rgb current = swatches_[name];
  CHOOSECOLORW choose{};
  choose.lStructSize = sizeof choose;
  choose.hwndOwner = Handle();
  choose.rgbResult = RGB(current.Red, current.Green, current.Blue);
  choose.lpCustColors = custom.data();
  // CC_RGBINIT makes the dialog start from rgbResult; without it the current colour would be
  // ignored.
  choose.Flags = CC_FULLOPEN | CC_RGBINIT;
  if (!::ChooseColorW(&choose))
    return;
  // The choice goes to the form only. swatches_ keeps the old colour until ShowSwatch is called
  // with the new one.
  form_.SwatchChosen(name, Rgb{GetRValue(choose.rgbResult), GetGValue(choose.rgbResult),
                               GetBValue(choose.rgbResult)});
}

void TfrmParameters::DrawSwatch(const DRAWITEMSTRUCT& item, const std::string& name) const {
  DrawButtonFace(item);
  const auto found = swatches_.find(name);
  // A name without an entry is drawn in the default Rgb; the method is const, so operator[], which
  // could insert, is no choice here.
  const Rgb colour = found != swatches_.end() ? found->second : Rgb{};
  RECT inner = item.rcItem;
  ::InflateRect(&inner, -4, -4);
  // Made anew for each drawing and deleted after the fill, or every repaint would leak a GDI
  // object.
  HBRUSH brush = ::CreateSolidBrush(RGB(colour.Red, colour.Green, colour.Blue));
  ::FillRect(item.hDC, &inner, brush);
  ::DeleteObject(brush);
  ::FrameRect(item.hDC, &inner, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
  DrawFocus(item);
}

// A small triangle pointing right, as on a player's button.
void TfrmParameters::DrawPlay(const DRAWITEMSTRUCT& item) const {
  DrawButtonFace(item);
  const int cx = (item.rcItem.left + item.rcItem.right) / 2;
  const int cy = (item.rcItem.top + item.rcItem.bottom) / 2;
  // For a 26 by 22 button at the origin the centre is (13, 11) and the corners are (10, 6), (10,
  // 16) and (17, 11).
  const POINT triangle[] = {{cx - 3, cy - 5}, {cx - 3, cy + 5}, {cx + 4, cy}};
  // The null pen leaves the triangle without an outline. Both old objects go back because the
  // device context is only lent for the drawing.
  HGDIOBJ oldBrush = ::SelectObject(item.hDC, ::GetSysColorBrush(COLOR_BTNTEXT));
  HGDIOBJ oldPen = ::SelectObject(item.hDC, ::GetStockObject(NULL_PEN));
  ::Polygon(item.hDC, triangle, 3);
  ::SelectObject(item.hDC, oldPen);
  ::SelectObject(item.hDC, oldBrush);
  DrawFocus(item);
}

void TfrmParameters::DrawLink(const DRAWITEMSTRUCT& item) const {
  // The page behind the link shows through, as it does behind the labels.
  HWND page = ::GetParent(item.hwndItem);
  // A WM_CTLCOLORSTATIC handler may set the text colour and background mode on this same device
  // context, so both are set after the call.
  auto brush = reinterpret_cast<HBRUSH>(::SendMessageW(page, WM_CTLCOLORSTATIC,
                                                       reinterpret_cast<WPARAM>(item.hDC),
                                                       reinterpret_cast<LPARAM>(item.hwndItem)));
  ::FillRect(item.hDC, &item.rcItem, brush != nullptr ? brush : ::GetSysColorBrush(COLOR_BTNFACE));
  HGDIOBJ oldFont = ::SelectObject(item.hDC, linkHovered_ ? linkHoverFont_.get() : linkFont_.get());
  ::SetTextColor(item.hDC, kLinkColour);
  ::SetBkMode(item.hDC, TRANSPARENT);
  RECT text = item.rcItem;
  ::DrawTextW(item.hDC, Widen(kHomePage).c_str(), -1, &text,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  ::SelectObject(item.hDC, oldFont);
  DrawFocus(item);
}

// Does nothing when the state is unchanged, so mouse moves over the link cause no repaints. The
// background needs no erasing, since DrawLink fills the whole rectangle and picks the font by this
// flag.
void TfrmParameters::SetLinkHovered(bool hovered) {
  if (linkHovered_ == hovered)
    return;
  linkHovered_ = hovered;
  ::InvalidateRect(Control("Label32"), nullptr, FALSE);
}

LRESULT CALLBACK TfrmParameters::LinkProcedure(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam, UINT_PTR, DWORD_PTR data) {
  // The subclass data is the dialog itself, which must therefore outlive the subclass.
  auto* self = reinterpret_cast<TfrmParameters*>(data);
  switch (message) {
    case WM_MOUSEMOVE:
      if (!self->linkHovered_) {
        // A TME_LEAVE request is used up by the one WM_MOUSELEAVE it brings, so it is made again
        // each time the pointer enters.
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window, 0};
        ::TrackMouseEvent(&track);
        self->SetLinkHovered(true);
      }
      break;
    case WM_MOUSELEAVE:
      self->SetLinkHovered(false);
      break;
    // Returning without DefSubclassProc keeps the default handling from putting the class cursor
    // back.
    case WM_SETCURSOR:
      ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
      return TRUE;
    // The subclass comes off while the window still exists; the procedure and the id 1 together
    // name the one to remove.
    case WM_NCDESTROY:
      ::RemoveWindowSubclass(window, &TfrmParameters::LinkProcedure, 1);
      break;
    default:
      break;
  }
  return ::DefSubclassProc(window, message, wParam, lParam);
}

void TfrmParameters::OpenHomePage() const {
  ::ShellExecuteW(nullptr, nullptr, Widen(kHomePage).c_str(), nullptr, nullptr, SW_SHOW);
}

// A missing help file is said plainly; the shell would only fail quietly.
// A compiled help file where one is installed, else the help page the
// dock ships.
void TfrmParameters::OpenHelp() const {
  // The name is appended directly, so ProgramFolder has to end with a separator.
  std::string help = services_.ProgramFolder + "Help.chm";
  if (!io::FileExists(help))
    help = services_.ProgramFolder + "Help.html";
  if (!io::FileExists(help)) {
    ::MessageBoxW(Handle(), Widen("The help file was not found:\r\n" + help).c_str(),
                  kParametersCaption, MB_OK | MB_ICONINFORMATION);
    return;
  }
  ::ShellExecuteW(Handle(), nullptr, Widen(help).c_str(), nullptr,
                  Widen(services_.ProgramFolder).c_str(), SW_SHOWNORMAL);
}

// Fills the edit boxes from the settings, with each definition's default as the fallback, and
// writes nothing back. The definitions must number at least four.
void TfrmParameters::ReadFileTypes() {
  std::array<std::string, 4> lists;
  const auto defs = ParameterFileTypes();
  for (size_t i = 0; i < lists.size(); ++i)
    lists[i] = services_.Settings.ReadString(defs[i].Key, defs[i].Default);
  ShowFileTypes(lists);
}

}  // namespace qv::win
