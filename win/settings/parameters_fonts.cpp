/*
 * Derives the dialog's font variants from the stock GUI font.
 */
#include "win/settings/parameters_fonts.h"

namespace qv::win {

UniqueFont DerivedFont(int weight, bool underline, int heightChange) {
  LOGFONTW font{};
  ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
  font.lfWeight = weight;
  font.lfUnderline = underline ? TRUE : FALSE;
  // A negative lfHeight grows away from zero: -11 with a change of 2 becomes -13.
  if (font.lfHeight < 0)
    font.lfHeight -= heightChange;
  else
    font.lfHeight += heightChange;
  return UniqueFont(::CreateFontIndirectW(&font));
}

}  // namespace qv::win
