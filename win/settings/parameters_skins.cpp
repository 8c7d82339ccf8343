// The Panel page's skin list and the preview strip of the chosen package.
#include <windows.h>

#include <algorithm>

#include "core/io/file_store.h"
#include "core/skins/skin_files.h"
#include "win/common/utf.h"
#include "win/graphics/gdip_owners.h"
#include "win/settings/parameters_dialog.h"
#include "win/skins/skin_loader.h"
#include "win/skins/skin_preview.h"

namespace qv::win {

using namespace Gdiplus::DllExports;

// Every valid package in Skins\, named by its display name; the first is
// chosen until a showing chooses the loaded one.
void TfrmParameters::RefreshSkins() {
  HWND list = Control("ComboBox1");
  ::SendMessageW(list, CB_RESETCONTENT, 0, 0);
  skinPackages_.clear();
  const std::string folder = services_.ProgramFolder + "Skins\\";
  for (const std::string& name : io::ListFiles(folder, ".kdsk")) {
    const std::string package = folder + name;
    if (!qv::IsValidPackage(package))
      continue;
    ::SendMessageW(list, CB_ADDSTRING, 0,
                   reinterpret_cast<LPARAM>(Widen(ReadDisplayName(package)).c_str()));
    skinPackages_.push_back(package);
  }
  ::SendMessageW(list, CB_SETCURSEL, 0, 0);
  BuildPreview();
}

// "Tmp\" beside the folder the dock's skin was unpacked into: that one was
// writable, and where the program folder is not it lies in the user's own
// folder.
std::string TfrmParameters::PreviewFolder() const {
  std::string folder = services_.SkinLoader.Folder;
  while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/'))
    folder.pop_back();
  const size_t slash = folder.find_last_of("\\/");
  if (folder.empty() || slash == std::string::npos)
    return services_.ProgramFolder + "Skins\\Tmp\\";
  return folder.substr(0, slash + 1) + "Tmp\\";
}

void TfrmParameters::BuildPreview() {
  preview_.reset();
  ::InvalidateRect(Control("Image5"), nullptr, TRUE);
  const std::string package = SelectedSkinPackage();
  if (package.empty())
    return;
  const std::string folder = PreviewFolder();
  const std::string png = folder + "_img.png";
  if (!BuildSkinPreview(package, folder, png))
    return;
  auto picture = std::make_unique<TGdipBitmap>();
  picture->CreateFromFile(png);
  if (picture->Handle() != nullptr)
    preview_ = std::move(picture);
}

// Centred, scaled to fit the box with its proportions kept.
void TfrmParameters::DrawPreview(const DRAWITEMSTRUCT& item) const {
  ::FillRect(item.hDC, &item.rcItem, ::GetSysColorBrush(COLOR_BTNFACE));
  if (!preview_ || preview_->Width() == 0 || preview_->Height() == 0)
    return;
  const int boxWidth = item.rcItem.right - item.rcItem.left;
  const int boxHeight = item.rcItem.bottom - item.rcItem.top;
  const double scale = std::min(static_cast<double>(boxWidth) / preview_->Width(),
                                static_cast<double>(boxHeight) / preview_->Height());
  const int width = static_cast<int>(preview_->Width() * scale);
  const int height = static_cast<int>(preview_->Height() * scale);
  Gdiplus::GpGraphics* raw = nullptr;
  if (GdipCreateFromHDC(item.hDC, &raw) != Gdiplus::Ok)
    return;
  const GdipGraphicsOwner graphics(raw);
  GdipSetInterpolationMode(raw, Gdiplus::InterpolationModeHighQualityBicubic);
  GdipDrawImageRectI(raw, preview_->Handle(), item.rcItem.left + (boxWidth - width) / 2,
                     item.rcItem.top + (boxHeight - height) / 2, width, height);
}

}  // namespace qv::win
