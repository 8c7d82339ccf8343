#pragma once

#include <optional>
#include <string>
#include <utility>

namespace qv::win {

// The shortcut handed to the shell when an icon is dragged off the dock
// without the poof. When the object goes, the file goes, and its folder
// with it once empty: by then the shell has copied or linked it, and
// nothing of the drag is left behind.
class TDragShortcut {
 public:
  // Writes a shortcut to `target` as `folder` + `name` + ".lnk", making the
  // folder first. `name` must be one valid file-name component. Nothing
  // when the folder or the file cannot be made.
  static std::optional<TDragShortcut> Make(const std::string& folder, const std::string& target,
                                           const std::string& name);

  TDragShortcut(TDragShortcut&& other) noexcept;
  TDragShortcut& operator=(TDragShortcut&& other) noexcept;
  TDragShortcut(const TDragShortcut&) = delete;
  TDragShortcut& operator=(const TDragShortcut&) = delete;
  ~TDragShortcut();

  const std::string& Path() const { return path_; }

 private:
  TDragShortcut(std::string folder, std::string path)
      : folder_(std::move(folder)), path_(std::move(path)) {}
  void Remove();

  std::string folder_;
  std::string path_;
};

// The program's private folder for these shortcuts, under the temporary
// folder and one per process. Ends in a backslash.
std::string DragShortcutFolder();

}  // namespace qv::win
