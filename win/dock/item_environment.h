#pragma once

#include "core/dock/item_file_env.h"
#include "core/stacks/folder_fill.h"
#include "win/dock/item_image.h"

namespace qv {

class TLanguages;
namespace win {
class TDockPlugins;
class TFinderChanges;
}  // namespace win
class TSkinLoader;

// The item file's and the stacks' view of the running program: the real
// file system, the loaded skin, the language, and the pictures decided by
// LoadItemImage (thumbnails come later from the icon worker).
class TItemEnvironment : public ItemFileEnvironment, public StackEnvironment {
 public:
  TItemEnvironment(const win::ItemImageContext& images, const TLanguages& languages)
      : images_(images), languages_(languages) {}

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

  // Folders are watched here; without, they are not.
  void UseWatcher(win::TFinderChanges* watcher) { watcher_ = watcher; }
  void WatchFolder(TDock& item) override;
  void FillFolderStack(TDock& stack) override;
  void SortStack(TDock& stack) override;

  // Ordering entries.
  int CompareCaptions(const std::string& a, const std::string& b) override;
  std::optional<FileTimes> TimesOf(const std::string& path) override;
  FileClass ClassOf(const std::string& path) override;

  // Filling a folder stack.
  ListOutcome ListFolder(const std::string& folder,
                         const std::function<ListStep(const ListedFile&)>& visit) override;
  std::string ResolveShortcut(const std::string& linkPath) override;
  std::string BaseName(const std::string& path) override;
  void WithdrawPictures(TDock& stack) override;
  BitmapPtr OpenFolderPicture() override;
  BitmapPtr FolderPicture() override;

  BitmapPtr LoadPicture(const std::string& path) override;
  BitmapPtr SkinImageCopy(int element) override;

  // Docklet items find their plug-ins here; without, they are dropped.
  void UseDocklets(win::TDockPlugins* plugins) { plugins_ = plugins; }
  std::optional<DockletSlot> FindDocklet(const std::string& name, int32_t persistentId) override;
  std::string DockletName(int32_t index) override;
  int32_t DockletPersistentId(const TDock& item) override;

 private:
  win::TDockPlugins* plugins_ = nullptr;
  win::TFinderChanges* watcher_ = nullptr;
  win::ItemImageContext images_;
  const TLanguages& languages_;
};

}  // namespace qv
