// Loading the item file from disk, with the defaults when it cannot be used.
#include "core/dock/item_file.h"

#include "core/io/file_store.h"

namespace qv {
namespace {

// Which defaults a file that could not be loaded leads to. A malformed file
// is kept for the user under another name instead of being overwritten.
ItemFileOutcome DefaultsFor(io::ReadStatus status, const std::string& fileName) {
  if (status == io::ReadStatus::Missing)
    return ItemFileOutcome::DefaultsMissing;
  if (status == io::ReadStatus::Ok && io::MoveAside(fileName, ".bad"))
    return ItemFileOutcome::DefaultsMalformed;
  return ItemFileOutcome::DefaultsUnreadable;
}

LoadItemsResult LoadFromFile(TDockList& list, const std::string& fileName,
                             ItemFileEnvironment& env) {
  io::ReadResult file = io::ReadWholeFile(fileName);
  if (file.status == io::ReadStatus::Ok && LoadItemsFromText(list, file.bytes, env))
    return {ItemFileOutcome::Loaded, true};
  LoadItemsResult result{DefaultsFor(file.status, fileName), true};
  MakeDefaultItems(list, env);
  result.SavesAllowed = result.Outcome != ItemFileOutcome::DefaultsUnreadable;
  if (result.SavesAllowed)
    SaveItems(list, fileName, env);
  return result;
}

}  // namespace

LoadItemsResult LoadItems(TDockList& list, const std::string& fileName, ItemFileEnvironment& env) {
  env.PauseWorker();
  list.FreeAllItems();
  LoadItemsResult result = LoadFromFile(list, fileName, env);
  env.ResumeWorker();
  return result;
}

}  // namespace qv
