/*
 * Turns dropped names into stack entries, replacing a .lnk name by its target before the caption
 * is taken, so the caption comes from the target and not from the shortcut.
 */
#include "core/dragdrop/drop_files.h"

#include "core/text/ascii_case.h"

namespace qv {
namespace {

bool IsShortcut(const std::string& name) {
  constexpr std::string_view kLink = ".lnk";
  return name.size() >= kLink.size() &&
         EqualsIgnoringAsciiCase(std::string_view(name).substr(name.size() - kLink.size()), kLink);
}

}  // namespace

std::vector<DroppedEntry> EntriesFromDrop(const std::vector<std::string>& names,
                                          const DropEntryServices& services) {
  std::vector<DroppedEntry> entries;
  for (const std::string& name : names) {
    const std::string target = IsShortcut(name) ? services.ResolveShortcut(name) : name;
    // An empty name that is no shortcut ends here too.
    if (target.empty())
      continue;
    std::string caption = services.BaseName(target);
    entries.push_back({caption.empty() ? target : std::move(caption), target});
  }
  return entries;
}

}  // namespace qv
