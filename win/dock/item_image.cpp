/*
 * Chooses the picture for an item or a stack entry. LoadItemImage withdraws the old picture from
 * the worker, then tries the icon file, then the skin's pictures for folders and special places;
 * failing these, it puts up a placeholder and queues the path with the worker. A batch lets many
 * such requests share one reading of the extension lists and one stretched placeholder per size.
 */
#include "win/dock/item_image.h"

#include <windows.h>
#include <shellapi.h>

#include "core/config/dock_options.h"
#include "core/config/settings_store.h"
#include "core/dock/dock_item.h"
#include "core/dock/shell_place_paths.h"
#include "core/io/file_store.h"
#include "win/skins/skin_loader.h"
#include "win/dock/icon_worker.h"
#include "win/graphics/bitmap_copy.h"
#include "win/graphics/gdip_bitmap.h"
#include "win/graphics/gdip_owners.h"

namespace qv::win {
namespace {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

// The shell's large icons, which the worker makes for files.
constexpr int kShellIconSize = 32;

bool IsThumbnailClass(FileClass kind) {
  return kind == FileClass::Picture || kind == FileClass::Video;
}

// The recycle bin is queried at the moment of the call, so the picture shows the state it had
// then. Any index other than 0 and 1 gets the control panel.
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

// The skin's Unknow picture stretched over a size x size bitmap, shown
// until the worker's picture replaces it.
BitmapPtr StretchedUnknow(int size, const TSkinLoader& skins) {
  BitmapPtr image = NewBlankBitmap(size, size);
  const TGdipBitmap& unknown = skins.GetImage(SkinElement::Unknow);
  GpStatus status = Ok;
  const auto graphics = image ? MakeGdip<GdipGraphicsOwner>(status, GdipGetImageGraphicsContext,
                                                            static_cast<GpImage*>(image->Handle()))
                              : GdipGraphicsOwner();
  // Without a graphics object or a skin picture the bitmap is returned blank, which still gives
  // the worker something to replace.
  if (graphics && unknown.Handle() != nullptr)
    GdipDrawImageRectRect(graphics.get(), unknown.Handle(), 0, 0, static_cast<REAL>(size),
                          static_cast<REAL>(size), 0, 0, static_cast<REAL>(unknown.Width()),
                          static_cast<REAL>(unknown.Height()), UnitPixel, nullptr, nullptr,
                          nullptr);
  return image;
}

BitmapPtr MakePlaceholder(int size, const ItemImageContext& context) {
  return context.batch != nullptr ? context.batch->Placeholder(size)
                                  : StretchedUnknow(size, context.skins);
}

FileClass ClassOf(const std::string& path, const ItemImageContext& context) {
  return context.batch != nullptr
             ? ClassifyPath(path, io::DirectoryExists(path), context.batch->Lists())
             : GetFileClass(context.settings, path);
}

// The skin's pictures for folders and the special items; null for files,
// whose pictures the worker makes.
BitmapPtr ImmediatePicture(const std::string& path, FileClass kind, const TSkinLoader& skins) {
  if (kind == FileClass::Folder)
    return CopyOfBitmap(skins.GetImage(SkinElement::Folder));
  // Pictures and videos leave before the special places are looked up, since their thumbnails come
  // from the worker.
  if (IsThumbnailClass(kind))
    return nullptr;
  if (const auto special = SpecialItemIndex(path))
    return CopyOfBitmap(skins.GetImage(SpecialItemElement(*special)));
  return nullptr;
}

// The size of the worker's picture: a thumbnail is as large as the item is
// drawn, a shell icon as large as the shell makes it.
int AwaitedPictureSize(FileClass kind, const DockOptions& o) {
  // With magnification on and LargeIconSize at 128, a photograph waits behind a 128 pixel
  // placeholder and a text file behind one of 32.
  if (!IsThumbnailClass(kind))
    return kShellIconSize;
  return o.EnableMagnification ? o.LargeIconSize : o.ConfiguredIconSize;
}

}  // namespace

TPictureBatch::TPictureBatch(TSettings& settings, const TSkinLoader& skins)
    : skins_(skins), lists_(ReadExtensionLists(settings)) {}

BitmapPtr TPictureBatch::Placeholder(int size) {
  // A size asked for the first time gets an empty entry here, filled just below. Ten requests at
  // 32 and two at 128 thus cost two stretchings and twelve copies; a stretching that failed stays
  // null and is tried again at the next request.
  BitmapPtr& stretched = placeholders_[size];
  if (!stretched)
    stretched = StretchedUnknow(size, skins_);
  // Each caller needs a bitmap of its own, because LoadItemImage hands it to the worker as the one
  // to be replaced.
  return stretched ? CopyOfBitmap(*stretched) : nullptr;
}

FileClass GetFileClass(TSettings& settings, const std::string& path) {
  return ClassifyPath(path, io::DirectoryExists(path), ReadExtensionLists(settings));
}

bool TrashHasItems() {
  SHQUERYRBINFO info{};
  info.cbSize = sizeof info;
  // A null path asks about the bins of all drives together; a failed query counts as empty.
  return ::SHQueryRecycleBinW(nullptr, &info) == S_OK && info.i64NumItems > 0;
}

void LoadItemImage(BitmapPtr& image, const std::string& path, const std::string& iconFile,
                   TDock* dock, TStack* stack, const ItemImageContext& context) {
  if (image) {
    // Must come before the reset: the worker knows the request by the bitmap's address, which
    // means nothing once the bitmap is freed.
    context.worker.WithdrawBitmap(image.get());
    image.reset();
  }
  const FileClass kind = ClassOf(path, context);
  // An icon file that is named but missing falls through to the usual choice; one that exists
  // settles the matter without the worker.
  if (!iconFile.empty() && io::FileExists(iconFile)) {
    image.reset(new TGdipBitmap());
    image->CreateFromFile(iconFile);
    return;
  }
  image = ImmediatePicture(path, kind, context.skins);
  if (image)
    return;
  image = MakePlaceholder(AwaitedPictureSize(kind, context.options), context);
  if (image)
    context.worker.Add(*image, path, kind, dock, stack);
}

}  // namespace qv::win
