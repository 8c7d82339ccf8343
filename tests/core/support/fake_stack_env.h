#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/stacks/folder_fill.h"

namespace qv::test {

// A file system made of maps: folders list their files in the order given,
// paths answer with their times and class, and what the fill asks of the
// icon worker is logged.
class FakeStackEnv : public StackEnvironment {
 public:
  struct Folder {
    ListOutcome Outcome = ListOutcome::Listed;
    std::vector<ListedFile> Files;
  };

  std::map<std::string, Folder> Folders;
  std::map<std::string, FileTimes> Times;
  std::map<std::string, FileClass> Classes;
  std::map<std::string, std::string> Shortcuts;
  std::vector<std::string> Calls;
  int TimeLookups = 0;

  int CompareCaptions(const std::string& a, const std::string& b) override { return a.compare(b); }
  std::optional<FileTimes> TimesOf(const std::string& path) override {
    ++TimeLookups;
    auto found = Times.find(path);
    if (found == Times.end())
      return std::nullopt;
    return found->second;
  }
  FileClass ClassOf(const std::string& path) override {
    auto found = Classes.find(path);
    return found == Classes.end() ? FileClass::Other : found->second;
  }
  ListOutcome ListFolder(const std::string& folder,
                         const std::function<ListStep(const ListedFile&)>& visit) override {
    Calls.push_back("list " + folder);
    auto found = Folders.find(folder);
    if (found == Folders.end())
      return ListOutcome::Missing;
    for (const ListedFile& file : found->second.Files) {
      if (visit(file) == ListStep::Stop)
        break;
    }
    return found->second.Outcome;
  }
  std::string ResolveShortcut(const std::string& linkPath) override {
    auto found = Shortcuts.find(linkPath);
    return found == Shortcuts.end() ? linkPath : found->second;
  }
  // Like the shell helper: the extension goes for files the fake knows.
  std::string BaseName(const std::string& path) override {
    std::string base = path.substr(path.find_last_of("\\:") + 1);
    if (Times.contains(path) && base.rfind('.') != std::string::npos)
      base.erase(base.rfind('.'));
    return base;
  }
  void WithdrawPictures(TDock& stack) override { Calls.push_back("withdraw " + stack.Cmd); }
  void RequestEntryPicture(TDock&, TStack& entry) override {
    Calls.push_back("picture " + entry.Cmd);
  }
  BitmapPtr OpenFolderPicture() override { return NewBlankBitmap(2, 2); }
  BitmapPtr FolderPicture() override { return NewBlankBitmap(3, 3); }
};

}  // namespace qv::test
