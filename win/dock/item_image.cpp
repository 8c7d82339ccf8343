#include "win/dock/item_image.h"

#include <windows.h>
#include <shellapi.h>

#include "core/config/dock_options.h"
#include "core/config/settings_store.h"
#include "core/dock/dock_item.h"
#include "core/dock/shell_place_paths.h"
#include "core/io/file_store.h"
#include "win/config/skin_loader.h"
#include "win/dock/icon_worker.h"
#include "win/graphics/gdip_bitmap.h"
#include "win/graphics/gdip_owners.h"
#include "win/shell/shell_icons.h"

namespace qv::win {
namespace {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

BitmapPtr CopyOf(const TGdipBitmap& source) {
  BitmapPtr copy(new TGdipBitmap());
  copy->CreateFromBitmap(source);
  return copy;
}

BitmapPtr CopyOf(GpBitmap* source) {
  BitmapPtr copy(new TGdipBitmap());
  copy->CreateFromImage(source);
  return copy;
}

SkinElement SpecialItemElement(int index) {
  switch (index) {
    case 0:
      return SkinElement::MyComputer;
    case 1:
      return TrashHasItems() ? SkinElement::RecyclerFull : SkinElement::Recycler;
    default:
      return SkinElement::ControlPanel;
  }
}

BitmapPtr FileIcon(const std::string& path, const TSkinLoader& skins) {
  if (const auto special = SpecialItemIndex(path))
    return CopyOf(skins.GetImage(SpecialItemElement(*special)));
  const GdipBitmapOwner icon = GetShellIconBitmap(path);
  return CopyOf(icon.get());
}

// The skin's Unknow picture stretched over a size x size bitmap, shown
// until the worker's thumbnail replaces it.
BitmapPtr Placeholder(int size, const TSkinLoader& skins) {
  BitmapPtr image = NewBlankBitmap(size, size);
  const TGdipBitmap& unknown = skins.GetImage(SkinElement::Unknow);
  GpStatus status = Ok;
  const auto graphics = image ? MakeGdip<GdipGraphicsOwner>(status, GdipGetImageGraphicsContext,
                                                            static_cast<GpImage*>(image->Handle))
                              : GdipGraphicsOwner();
  if (graphics && unknown.Handle != nullptr)
    GdipDrawImageRectRect(graphics.get(), unknown.Handle, 0, 0, static_cast<REAL>(size),
                          static_cast<REAL>(size), 0, 0, static_cast<REAL>(unknown.Width),
                          static_cast<REAL>(unknown.Height), UnitPixel, nullptr, nullptr, nullptr);
  return image;
}

}  // namespace

FileClass GetFileClass(TSettings& settings, const std::string& path) {
  return ClassifyPath(path, io::DirectoryExists(path), ReadExtensionLists(settings));
}

bool TrashHasItems() {
  SHQUERYRBINFO info{};
  info.cbSize = sizeof info;
  return ::SHQueryRecycleBinW(nullptr, &info) == S_OK && info.i64NumItems > 0;
}

void LoadItemImage(BitmapPtr& image, const std::string& path, const std::string& iconFile,
                   TDock* dock, TStack* stack, const ItemImageContext& context) {
  if (image) {
    context.worker.WithdrawBitmap(image.get());
    image.reset();
  }
  const FileClass kind = GetFileClass(context.settings, path);
  if (!iconFile.empty() && io::FileExists(iconFile)) {
    image.reset(new TGdipBitmap());
    image->CreateFromFile(iconFile);
    return;
  }
  switch (kind) {
    case FileClass::Folder:
      image = CopyOf(context.skins.GetImage(SkinElement::Folder));
      return;
    case FileClass::Audio:
    case FileClass::Text:
    case FileClass::Other:
      image = FileIcon(path, context.skins);
      return;
    case FileClass::Picture:
    case FileClass::Video:
      break;
  }
  const DockOptions& o = context.options;
  image = Placeholder(o.EnableMagnification ? o.LargeIconSize : o.IconSize, context.skins);
  if (image)
    context.worker.Add(*image, path, kind, dock, stack);
}

}  // namespace qv::win
