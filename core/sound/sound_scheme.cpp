/*
 * Collects the scheme files below a folder and answers questions about the one selected. A scan
 * empties the list and drops the selection, so a scheme must be selected after it. Queries reread
 * the selected file each time, and changes are written back at once, so no scheme text is held
 * between calls. With none selected, queries return empty or false and writes do nothing.
 */
#include "core/sound/sound_scheme.h"

#include "core/io/path_rules.h"
#include "core/text/ascii_case.h"

namespace qv {
namespace {

constexpr std::string_view kMain = "Main";

std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != '\\')
    folder += '\\';
  return folder;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool HasFolderPart(std::string_view path) {
  return path.find_first_of("\\/:") != std::string_view::npos;
}

}  // namespace

bool IsNetworkPath(std::string_view path) {
  return path.size() >= 2 && (path[0] == '\\' || path[0] == '/') &&
         (path[1] == '\\' || path[1] == '/');
}

void TSoundSchemes::Scan(const std::string& folder) {
  schemeFiles_.clear();
  current_ = -1;
  Walk(WithSlash(folder), 0);
}

// `folder` must end in a separator, because entry names are appended to it as they are. Files are
// kept in the order they are met, which fixes the indexes used for selecting.
void TSoundSchemes::Walk(const std::string& folder, int depth) {
  for (const SoundFileSystem::Entry& entry : files_.List(folder)) {
    const std::string path = folder + entry.Name;
    if (entry.Folder) {
      // Links are not followed, as one leading back up would have the same folders walked again.
      // Scan starts at depth 0, so folders 8 levels down are still listed, but not those inside
      // them.
      if (!entry.ReparsePoint && depth < kSchemeScanDepth)
        Walk(path + "\\", depth + 1);
      continue;
    }
    if (!io::EndsWithIgnoringCase(entry.Name, ".ini"))
      continue;
    const auto text = files_.Read(path);
    // An .ini file counts as a scheme only if it has a description that isn't empty.
    if (text && !TIniText(*text).ReadString(kMain, "Description", "").empty())
      schemeFiles_.push_back(path);
  }
}

std::optional<TIniText> TSoundSchemes::Open(size_t index) const {
  if (index >= schemeFiles_.size())
    return std::nullopt;
  auto text = files_.Read(schemeFiles_[index]);
  // A file that can't be read opens as empty text, so its keys give their fallbacks; nullopt
  // stands only for an index out of range.
  return TIniText(text ? std::move(*text) : std::string());
}

void TSoundSchemes::SelectByIndex(int index) {
  if (index == current_)
    return;
  // An index out of range, such as -1, leaves no scheme selected.
  current_ = index >= 0 && static_cast<size_t>(index) < schemeFiles_.size() ? index : -1;
}

void TSoundSchemes::SelectByDescription(std::string_view description) {
  current_ = -1;
  for (size_t i = 0; i < schemeFiles_.size(); ++i) {
    const auto scheme = Open(i);
    if (scheme &&
        EqualsIgnoringAsciiCase(scheme->ReadString(kMain, "Description", ""), description)) {
      current_ = static_cast<int>(i);
      return;
    }
  }
}

std::string TSoundSchemes::GetDescription() const {
  const auto scheme = current_ >= 0 ? Open(static_cast<size_t>(current_)) : std::nullopt;
  return scheme ? scheme->ReadString(kMain, "Description", "") : std::string();
}

bool TSoundSchemes::IsEnabled(std::string_view event) const {
  const auto scheme = current_ >= 0 ? Open(static_cast<size_t>(current_)) : std::nullopt;
  // A missing or non-numeric key counts as disabled.
  return scheme && scheme->ReadBool(kMain, "Enable" + std::string(event), false);
}

void TSoundSchemes::SetEnabled(std::string_view event, bool enabled) {
  Write("Enable" + std::string(event), enabled ? "1" : "0");
}

std::string TSoundSchemes::GetSoundFile(std::string_view event) const {
  const auto scheme = current_ >= 0 ? Open(static_cast<size_t>(current_)) : std::nullopt;
  if (!scheme)
    return {};
  std::string file = scheme->ReadString(kMain, event, "");
  // Refused by its spelling alone, before the file system is asked anything about the path.
  if (file.empty() || IsNetworkPath(file))
    return {};
  // With the scheme at "D:\Sounds\Soft\a.ini", a bare "click.wav" becomes
  // "D:\Sounds\Soft\click.wav".
  if (!HasFolderPart(file))
    file = FolderOf(schemeFiles_[static_cast<size_t>(current_)]) + file;
  // The order matters: IsRemote is asked first, so the existence test is not made on a remote
  // file.
  if (files_.IsRemote(file) || !files_.FileExists(file))
    return {};
  return file;
}

void TSoundSchemes::SetSoundFile(std::string_view event, std::string_view file) {
  Write(event, file);
}

void TSoundSchemes::Write(std::string_view key, std::string_view value) {
  auto scheme = current_ >= 0 ? Open(static_cast<size_t>(current_)) : std::nullopt;
  if (!scheme)
    return;
  scheme->WriteString(kMain, key, value);
  files_.Write(schemeFiles_[static_cast<size_t>(current_)], scheme->Text());
}

}  // namespace qv
