#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/sound/ini_text.h"

namespace qv {

// The eleven events that sound, by their names in a scheme file.
inline constexpr std::array<std::string_view, 11> kSoundEvents = {
    "OnClick",      "OnPopupMenu", "OnSelectPopupMenu", "OnHidePopupMenu",
    "OnEmptyTrash", "OnFullTrash", "OnAddItem",         "OnDeleteItem",
    "OnStackOpen",  "OnStackHide", "OnStackClick"};

// A scan never goes deeper than this below the Sounds folder.
inline constexpr int kSchemeScanDepth = 8;

// What the schemes need of the file system. Paths are UTF-8 with "\".
class SoundFileSystem {
 public:
  struct Entry {
    std::string Name;
    bool Folder = false;
    // A junction or link: it may lead anywhere, even back up the tree.
    bool ReparsePoint = false;
  };
  virtual ~SoundFileSystem() = default;
  // The folder's entries in the file system's order, without "." and "..".
  virtual std::vector<Entry> List(const std::string& folder) = 0;
  virtual std::optional<std::string> Read(const std::string& path) = 0;
  virtual bool Write(const std::string& path, const std::string& text) = 0;
  virtual bool FileExists(const std::string& path) = 0;
  // On a network share or a drive mapped to one.
  virtual bool IsRemote(const std::string& path) = 0;
};

// The sound schemes below the Sounds folder, one of them open. Every read
// and write goes to the scheme file itself.
class TSoundSchemes {
 public:
  explicit TSoundSchemes(SoundFileSystem& files) : files_(files) {}

  void Scan(const std::string& folder);
  void SelectByIndex(int index);
  // The first scheme whose description matches, ignoring case; none open
  // when no scheme has it.
  void SelectByDescription(std::string_view description);

  const std::vector<std::string>& SchemeFiles() const { return schemeFiles_; }
  int CurrentIndex() const { return current_; }
  std::string GetDescription() const;
  bool IsEnabled(std::string_view event) const;
  void SetEnabled(std::string_view event, bool enabled);
  // The event's sound file: a full path, or a bare name next to the scheme
  // file. Empty when the file doesn't exist, and for a file on another
  // computer, which is never played: playing it would reach that computer
  // and hand it the user's credentials.
  std::string GetSoundFile(std::string_view event) const;
  void SetSoundFile(std::string_view event, std::string_view file);

 private:
  void Walk(const std::string& folder, int depth);
  std::optional<TIniText> Open(size_t index) const;
  void Write(std::string_view key, std::string_view value);

  SoundFileSystem& files_;
  std::vector<std::string> schemeFiles_;
  int current_ = -1;
};

// "\\server\share\..." and the like.
bool IsNetworkPath(std::string_view path);

}  // namespace qv
