// The form's picture of the controls, put on the real ones.
#include <windows.h>

#include <commctrl.h>

#include "core/settings_dialog/parameters_confirm.h"
#include "core/text/ascii_case.h"
#include "win/common/utf.h"
#include "win/settings/parameters_dialog.h"

namespace qv::win {

std::string TfrmParameters::TextOf(std::string_view control) const {
  HWND window = Control(control);
  const int length = ::GetWindowTextLengthW(window);
  // One more character for the terminating zero that GetWindowTextW writes; the resize below drops
  // it again. An empty control gives an empty string.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  ::GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<size_t>(length));
  return Narrow(text);
}

void TfrmParameters::SetTextOf(std::string_view control, const std::string& text) {
  ::SetWindowTextW(Control(control), Widen(text).c_str());
}

// The lists are matched to the boxes by position, in the order of ParameterFileTypes.
void TfrmParameters::ShowFileTypes(const std::array<std::string, 4>& lists) {
  const auto defs = ParameterFileTypes();
  for (size_t i = 0; i < lists.size(); ++i)
    SetTextOf(defs[i].Name, lists[i]);
}

// Only the second message asks for a redraw, so the slider is not painted with half of the new
// range.
void TfrmParameters::ShowSliderRange(std::string_view slider, SliderRange range) {
  HWND window = Control(slider);
  ::SendMessageW(window, TBM_SETRANGEMIN, FALSE, range.Min);
  ::SendMessageW(window, TBM_SETRANGEMAX, TRUE, range.Max);
}

void TfrmParameters::ShowSliderPosition(std::string_view slider, int position) {
  ::SendMessageW(Control(slider), TBM_SETPOS, TRUE, position);
}

void TfrmParameters::ShowChecked(std::string_view box, bool checked) {
  ::SendMessageW(Control(box), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

// An unknown key is ignored. Both buttons are set explicitly, so 0 checks the first and clears the
// second, and a value other than 0 or 1 clears both.
void TfrmParameters::ShowRadio(std::string_view key, int chosen) {
  const RadioPairDef* pair = FindRadioPair(key);
  if (pair == nullptr)
    return;
  for (int i = 0; i < 2; ++i)
    ::SendMessageW(Control(pair->Names[i]), BM_SETCHECK, i == chosen ? BST_CHECKED : BST_UNCHECKED,
                   0);
}

// Stores the colour before asking for the repaint, because DrawSwatch takes it from swatches_.
void TfrmParameters::ShowSwatch(std::string_view swatch, Rgb colour) {
  swatches_[std::string(swatch)] = colour;
  ::InvalidateRect(Control(swatch), nullptr, TRUE);
}

void TfrmParameters::ShowCaption(std::string_view control, const std::string& text) {
  SetTextOf(control, text);
}

// The label is a control of its own, named by LabelOf; ShowCaption sets the text on the control
// itself.
void TfrmParameters::ShowLabel(std::string_view control, const std::string& text) {
  SetTextOf(LabelOf(control), text);
}

void TfrmParameters::ShowHeading(ParametersPage page, const std::string& text) {
  SetTextOf(HeadingOf(page), text);
  // The navigation item names its page with the same text.
  const auto pages = ParameterPages();
  // items_ runs parallel to ParameterPages. Both bounds are checked, so a menu with fewer items
  // than pages is not read past its end.
  for (size_t i = 0; i < pages.size() && i < items_.size(); ++i)
    if (pages[i].Page == page)
      menu_.SetItemCaption(items_[i], text);
}

void TfrmParameters::ShowGroupCaptions(const std::string& first, const std::string& second) {
  menu_.SetGroupCaption(groups_[0], first);
  menu_.SetGroupCaption(groups_[1], second);
}

// Compares file names without their folders and ignores ASCII case. Without a match the list keeps
// its selection. The preview is built here in either case, since CB_SETCURSEL does not notify the
// parent.
void TfrmParameters::SelectSkinFile(const std::string& fileName) {
  for (size_t i = 0; i < skinPackages_.size(); ++i) {
    if (EqualsIgnoringAsciiCase(PathFileName(skinPackages_[i]), fileName)) {
      ::SendMessageW(Control("ComboBox1"), CB_SETCURSEL, i, 0);
      break;
    }
  }
  BuildPreview();
}

}  // namespace qv::win
