/*
 * Turns dock items into stacks and appends entries to them. The two Make functions set only flags,
 * view and order; entries come from the Add functions, which own the caption and command texts
 * while the StackEnvironment supplies names, shortcut targets and pictures. The returned
 * references stay valid as more entries are added, since StackItems is a std::list.
 */
#include "core/stacks/stack_additions.h"

#include <cctype>
#include <string_view>

namespace qv {
namespace {

constexpr uint8_t kLastView = 3;
constexpr uint8_t kLastOrder = static_cast<uint8_t>(StackOrder::Kind);

bool IsShortcutPath(std::string_view path) {
  constexpr std::string_view kExtension = ".lnk";
  if (path.size() < kExtension.size())
    return false;
  path.remove_prefix(path.size() - kExtension.size());
  for (size_t i = 0; i < kExtension.size(); ++i) {
    // tolower is undefined for negative values, which the bytes of non-ASCII UTF-8 can be where
    // char is signed, hence the cast.
    if (std::tolower(static_cast<unsigned char>(path[i])) != kExtension[i])
      return false;
  }
  return true;
}

std::string CaptionFor(const std::string& path, StackEnvironment& env) {
  std::string base = env.BaseName(path);
  return base.empty() ? path : base;
}

}  // namespace

void MakeFolderStack(TDock& item) {
  item.IsStack = true;
  item.StackIsFolder = true;
  item.IsDirectory = true;
  item.StackShow = 0;
  item.StackSort = static_cast<uint8_t>(StackOrder::Name);
}

void MakeHandMadeStack(TDock& item) {
  item.IsStack = true;
  item.StackIsFolder = false;
  item.StackShow = 0;
  item.StackSort = static_cast<uint8_t>(StackOrder::Name);
}

TStack& AddFileToStack(TDock& stack, std::string path, StackEnvironment& env) {
  // A link to a shell place has no file-system target; the link itself
  // still opens it.
  if (IsShortcutPath(path)) {
    std::string target = env.ResolveShortcut(path);
    if (!target.empty())
      path = std::move(target);
  }
  TStack& entry = stack.StackItems.emplace_back();
  // The caption is taken from the resolved target and before path is moved away. Cmd must be set
  // before the picture request, which reads it.
  entry.Caption = CaptionFor(path, env);
  entry.Cmd = std::move(path);
  env.RequestEntryPicture(stack, entry);
  return entry;
}

TStack& AddFolderToStack(TDock& stack, const std::string& folder, StackEnvironment& env) {
  TStack& entry = stack.StackItems.emplace_back();
  entry.Caption = CaptionFor(folder, env);
  entry.Cmd = folder;
  entry.Image = env.FolderPicture();
  return entry;
}

void SetStackIcon(TDock& stack, std::string file, BitmapPtr picture) {
  // The file name is kept even when picture is null; then only the image is absent.
  stack.StackIcon = std::move(file);
  stack.StackIconImage = std::move(picture);
}

void DropStackIcon(TDock& stack) {
  stack.StackIconImage.reset();
  stack.StackIcon.clear();
}

void SetStackView(TDock& stack, uint8_t view) {
  // An unknown number leaves the current view in place instead of falling back to a default.
  if (view <= kLastView)
    stack.StackShow = view;
}

void SetStackOrder(TDock& stack, uint8_t order) {
  if (order <= kLastOrder)
    stack.StackSort = order;
}

}  // namespace qv
