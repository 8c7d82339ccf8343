#include "win/dock/item_environment.h"

#include <windows.h>

#include "core/dock/item_kind.h"
#include "core/dock/special_paths.h"
#include "core/io/file_store.h"
#include "core/skins/skin_elements.h"
#include "win/common/utf.h"
#include "win/config/skin_loader.h"

namespace qv {
namespace {

BitmapPtr CopyOf(const TGdipBitmap& source) {
  BitmapPtr copy(new TGdipBitmap());
  copy->CreateFromBitmap(source);
  return copy;
}

// Until the icon worker draws real icons, an item shows the skin's picture
// for its kind.
SkinElement PlaceholderFor(const TDock& item) {
  switch (SpecialItemIndex(item.Cmd).value_or(-1)) {
    case 0:
      return SkinElement::MyComputer;
    case 1:
      return SkinElement::Recycler;
    case 2:
      return SkinElement::ControlPanel;
    default:
      return item.IsDirectory ? SkinElement::Folder : SkinElement::Unknow;
  }
}

}  // namespace

bool TItemEnvironment::FileExists(const std::string& path) { return io::FileExists(path); }

bool TItemEnvironment::FolderExists(const std::string& path) { return io::DirectoryExists(path); }

std::string TItemEnvironment::CurrentDirectory() {
  wchar_t buffer[MAX_PATH * 4];
  DWORD n = ::GetCurrentDirectoryW(static_cast<DWORD>(std::size(buffer)), buffer);
  return n > 0 && n < std::size(buffer) ? win::Narrow(std::wstring_view(buffer, n)) : std::string();
}

void TItemEnvironment::ChangeCurrentDirectory(const std::string& path) {
  ::SetCurrentDirectoryW(win::Widen(path).c_str());
}

void TItemEnvironment::RequestItemPicture(TDock& item) {
  item.Image = CopyOf(skin_.GetImage(PlaceholderFor(item)));
}

void TItemEnvironment::RequestEntryPicture(TDock&, TStack& entry) {
  entry.Image = CopyOf(skin_.GetImage(SkinElement::Unknow));
}

BitmapPtr TItemEnvironment::LoadPicture(const std::string& path) {
  BitmapPtr picture(new TGdipBitmap());
  picture->CreateFromFile(path);
  if (picture->Width == 0) return nullptr;
  return picture;
}

BitmapPtr TItemEnvironment::SkinImageCopy(int element) {
  if (element < 0 || element >= static_cast<int>(kSkinElementCount)) return nullptr;
  return CopyOf(skin_.Images[static_cast<size_t>(element)]);
}

}  // namespace qv
