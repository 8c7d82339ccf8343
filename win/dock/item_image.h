#pragma once

#include <string>

#include "core/dock/file_class.h"
#include "core/graphics/bitmap_handle.h"

namespace qv {
struct DockOptions;
struct TDock;
struct TStack;
class TSettings;
class TSkinLoader;
}  // namespace qv

namespace qv::win {

class TIconWorker;

// The services that decide an item's picture, as the dock window holds
// them. `options` are the dock window's working copies (the icon sizes).
struct ItemImageContext {
  TSettings& settings;
  const TSkinLoader& skins;
  const DockOptions& options;
  TIconWorker& worker;
};

// The class of the file `path` names: Folder when it is an existing folder,
// else by its extension and the options' extension lists.
FileClass GetFileClass(TSettings& settings, const std::string& path);

// Replaces `image`, the picture of a dock item (`stack` null) or of one of
// its stack entries, with the picture for `path` (the item's or entry's
// Cmd) and `iconFile` (its Icon). Requests still queued for the old
// picture are withdrawn first. In order:
// - an existing icon file, decoded;
// - a folder: the skin's Folder picture;
// - audio, text and other files: the skin's picture of a special item
//   (My computer, a full or empty Trash, Control panel), else the shell's
//   icon with its alpha;
// - pictures and videos: the skin's Unknow picture stretched over a bitmap
//   of the thumbnail size (the large icon size with magnification on, else
//   the current icon size), and a thumbnail request to the worker for it.
// Skin pictures are always copied: the item frees its own.
void LoadItemImage(BitmapPtr& image, const std::string& path, const std::string& iconFile,
                   TDock* dock, TStack* stack, const ItemImageContext& context);

// True when the Recycle Bin holds anything; false also when it cannot be
// asked.
bool TrashHasItems();

}  // namespace qv::win
