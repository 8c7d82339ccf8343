#pragma once

#include <cstddef>
#include <string>

#include "core/dock/dock_item.h"
#include "core/stacks/stack_env.h"

namespace qv {

struct FillRules {
  int MaxEntries = 80;      // the "maxgriditems" option; 0 or below means 80
  std::string OpenCaption;  // the language's text "open"
};

struct FillResult {
  ListOutcome Outcome = ListOutcome::Listed;
  size_t Added = 0;  // entries from the folder, the open-folder entry not counted
};

// Rebuilds the entries of the folder stack from the folder in its Cmd and
// sorts them by its StackSort. Hidden and system files are left out; with
// at least one entry the open-folder entry follows them. A folder that is
// gone or cannot be read leaves the stack empty.
FillResult FillFolderStack(TDock& stack, StackEnvironment& env, const FillRules& rules);

}  // namespace qv
