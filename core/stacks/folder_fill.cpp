/*
 * Rebuilds a folder stack from disk: old entries go, the listing's visitor appends files until the
 * limit, the open-folder entry follows and everything is sorted. The result is all or nothing,
 * since a listing that fails midway leaves no entries.
 */
#include "core/stacks/folder_fill.h"

#include "core/stacks/stack_additions.h"

namespace qv {
namespace {

constexpr int kDefaultMaxEntries = 80;

std::string WithTrailingSlash(const std::string& folder) {
  if (!folder.empty() && folder.back() == '\\')
    return folder;
  return folder + '\\';
}

bool Skipped(const ListedFile& file) {
  return file.Name.empty() || file.Name == "." || file.Name == ".." || file.Hidden || file.System;
}

void AddOpenFolderEntry(TDock& stack, StackEnvironment& env, const FillRules& rules) {
  TStack& entry = stack.StackItems.emplace_back();
  entry.IsOpenFolder = true;
  entry.Caption = rules.OpenCaption;
  entry.Cmd = stack.Cmd;
  entry.Image = env.OpenFolderPicture();
}

}  // namespace

FillResult FillFolderStack(TDock& stack, StackEnvironment& env, const FillRules& rules) {
  // Queued pictures point at the entries, so they must be withdrawn before clear() frees those.
  env.WithdrawPictures(stack);
  stack.StackItems.clear();
  const size_t most =
      static_cast<size_t>(rules.MaxEntries > 0 ? rules.MaxEntries : kDefaultMaxEntries);
  FillResult result;
  // An empty path would list the root of whatever drive is current.
  if (stack.Cmd.empty()) {
    result.Outcome = ListOutcome::Missing;
    return result;
  }
  const std::string folder = WithTrailingSlash(stack.Cmd);
  result.Outcome = env.ListFolder(folder, [&](const ListedFile& file) {
    if (Skipped(file))
      return ListStep::Continue;
    AddFileToStack(stack, folder + file.Name, env);
    // The limit counts names in listing order, before sorting. With MaxEntries 80 the 80th file
    // stops the listing, which still ends as Listed, and the open-folder entry can make it 81.
    return ++result.Added < most ? ListStep::Continue : ListStep::Stop;
  });
  if (result.Outcome != ListOutcome::Listed) {
    // What a failing listing gave before it failed is not the folder.
    env.WithdrawPictures(stack);
    stack.StackItems.clear();
    result.Added = 0;
    return result;
  }
  // An empty folder gives an empty stack, without a lone open-folder entry.
  if (result.Added > 0)
    AddOpenFolderEntry(stack, env, rules);
  SortEntries(stack.StackItems, stack.StackSort, env);
  return result;
}

}  // namespace qv
