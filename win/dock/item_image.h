#pragma once

#include <map>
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

// What the pictures of one batch of items (a load of the item file) share:
// the options' extension lists, read once, and the placeholders: the skin's
// Unknow picture is stretched once per size and copied for every item, as
// stretching it costs many times what copying does. Neither the options nor
// the skin may change while it lives.
class TPictureBatch {
 public:
  TPictureBatch(TSettings& settings, const TSkinLoader& skins);
  TPictureBatch(const TPictureBatch&) = delete;
  TPictureBatch& operator=(const TPictureBatch&) = delete;

  const ExtensionLists& Lists() const { return lists_; }
  BitmapPtr Placeholder(int size);

 private:
  const TSkinLoader& skins_;
  ExtensionLists lists_;
  std::map<int, BitmapPtr> placeholders_;
};

// The services that decide an item's picture, as the dock window holds
// them. `options` are the dock window's working copies (the icon sizes).
// Without a batch each item reads the options and stretches its own
// placeholder.
struct ItemImageContext {
  TSettings& settings;
  const TSkinLoader& skins;
  const DockOptions& options;
  TIconWorker& worker;
  TPictureBatch* batch = nullptr;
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
//   (My computer, a full or empty Trash, Control panel), else the skin's
//   Unknow picture at the shell's icon size (32 x 32) and a request to the
//   worker for the shell's icon with its alpha;
// - pictures and videos: the skin's Unknow picture stretched over a bitmap
//   of the thumbnail size (the large icon size with magnification on, else
//   the current icon size), and a thumbnail request to the worker for it.
// The shell is never asked here: it takes milliseconds per file, and a dock
// of many items would wait for all of them before its first frame.
// Skin pictures are always copied: the item frees its own.
void LoadItemImage(BitmapPtr& image, const std::string& path, const std::string& iconFile,
                   TDock* dock, TStack* stack, const ItemImageContext& context);

// True when the Recycle Bin holds anything; false also when it cannot be
// asked.
bool TrashHasItems();

}  // namespace qv::win
