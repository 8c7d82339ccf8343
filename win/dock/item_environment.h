#pragma once

#include "core/dock/item_file_env.h"
#include "win/dock/item_image.h"

namespace qv {

class TSkinLoader;

// The item file's view of the running program: the real file system, the
// loaded skin, and the pictures decided by LoadItemImage (thumbnails come
// later from the icon worker).
class TItemEnvironment : public ItemFileEnvironment {
 public:
  explicit TItemEnvironment(const win::ItemImageContext& images) : images_(images) {}

  // What the items requested share until it is reset to null.
  void UseBatch(win::TPictureBatch* batch) { images_.batch = batch; }

  bool FileExists(const std::string& path) override;
  bool FolderExists(const std::string& path) override;
  std::string CurrentDirectory() override;
  void ChangeCurrentDirectory(const std::string& path) override;

  void PauseWorker() override;
  void ResumeWorker() override;
  void RequestItemPicture(TDock& item) override;
  void RequestEntryPicture(TDock& stack, TStack& entry) override;

  void WatchFolder(TDock&) override {}
  void FillFolderStack(TDock&) override {}
  void SortStack(TDock&) override {}

  BitmapPtr LoadPicture(const std::string& path) override;
  BitmapPtr SkinImageCopy(int element) override;

  std::optional<DockletSlot> FindDocklet(const std::string&, int32_t) override {
    return std::nullopt;
  }
  std::string DockletName(int32_t) override { return {}; }
  int32_t DockletPersistentId(const TDock&) override { return 0; }

 private:
  win::ItemImageContext images_;
};

}  // namespace qv
