#pragma once

#include <string>
#include <string_view>

#include "core/dock/item_file_env.h"
#include "core/dock/item_list.h"
#include "core/io/file_store.h"

// The dock's items on disk (DockItems.xml). Loading rebuilds the whole list,
// saving writes the whole list; neither keeps the document open in between.
namespace qv {

enum class ItemFileOutcome {
  Loaded,              // the file was read; the list holds its items
  DefaultsMissing,     // no file: the default items, saved as a new file
  DefaultsMalformed,   // not an item document: the file now lies beside itself
                       // as "<name>.bad" (or .bad2, ...), the defaults were saved
  DefaultsUnreadable,  // the file could be neither read nor moved aside: the
                       // defaults, and the file is left as it is
};

struct LoadItemsResult {
  ItemFileOutcome Outcome = ItemFileOutcome::Loaded;
  // False when a file that could not be read is still in place: the caller
  // keeps SaveItems off so that the user's file is not replaced.
  bool SavesAllowed = true;
};

// Frees every item and loads the file, with the icon worker paused. When the
// defaults were made the Trash counts as empty again: the caller resets its
// Trash state for every outcome but Loaded. The file is not rewritten after
// a successful read.
LoadItemsResult LoadItems(TDockList& list, const std::string& fileName, ItemFileEnvironment& env);

// Replaces the list's items with those of the document `text`. False, with
// an empty list, unless `text` is well-formed XML with the one top element
// `items`. The caller pauses the icon worker.
bool LoadItemsFromText(TDockList& list, std::string_view text, ItemFileEnvironment& env);

// "My computer", "Control panel", a separator and "Trash", appended in that
// order, the special ones with a copy of their skin image.
void MakeDefaultItems(TDockList& list, ItemFileEnvironment& env);

// The whole list as the file's bytes; minimized windows are left out.
std::string ItemsToText(const TDockList& list, ItemFileEnvironment& env);

// Replaces the file atomically with ItemsToText: a crash leaves the old file
// or the new one, never neither. On failure the result holds the reason.
io::WriteResult SaveItems(const TDockList& list, const std::string& fileName,
                          ItemFileEnvironment& env);

// Gives the entries of folder stacks the custom pictures that the file's
// `specicons` element keeps for them (matched by path, ignoring case) and
// requests those pictures again. Does nothing when the file cannot be read.
void LoadSpecialIcons(TDockList& list, const std::string& fileName, ItemFileEnvironment& env);

}  // namespace qv
