/*
 * Sorts a path into a FileClass by comparing its extension, ignoring ASCII case, with the four
 * lists that ReadExtensionLists takes from the settings.
 */
#include "core/dock/file_class.h"
#include "core/text/ascii_case.h"

#include <cstddef>

#include "core/config/settings_store.h"

namespace qv {
// Not a pure read: ReadString adds an empty element for a missing key, so the settings cannot be
// const.
ExtensionLists ReadExtensionLists(TSettings& settings) {
  return ExtensionLists{
      settings.ReadString("Video", kDefaultVideoList),
      settings.ReadString("Audio", kDefaultAudioList),
      settings.ReadString("Picture", kDefaultPictureList),
      settings.ReadString("Text", kDefaultTextList),
  };
}

std::string_view PathExtension(std::string_view path) {
  // Cutting at the last separator first keeps a dot in a folder name out: "C:\a.b\readme" has no
  // extension.
  const std::size_t separator = path.find_last_of("\\/:");
  const std::string_view name =
      separator == std::string_view::npos ? path : path.substr(separator + 1);
  const std::size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string_view() : name.substr(dot);
}

bool InExtList(std::string_view ext, std::string_view list) {
  // For ".doc" in ".txt;.doc;" the first piece fails, five characters are dropped, and the second
  // piece matches.
  while (!list.empty()) {
    const std::size_t end = list.find(';');
    const std::string_view piece = list.substr(0, end);
    if (!piece.empty() && EqualsIgnoringAsciiCase(piece, ext))
      return true;
    if (end == std::string_view::npos)
      break;
    list.remove_prefix(end + 1);
  }
  return false;
}

FileClass ClassifyPath(std::string_view path, bool isFolder, const ExtensionLists& lists) {
  if (isFolder)
    return FileClass::Folder;
  const std::string_view ext = PathExtension(path);
  if (ext.empty())
    return FileClass::Other;
  if (InExtList(ext, lists.video))
    return FileClass::Video;
  if (InExtList(ext, lists.audio))
    return FileClass::Audio;
  if (InExtList(ext, lists.picture))
    return FileClass::Picture;
  if (InExtList(ext, lists.text))
    return FileClass::Text;
  return FileClass::Other;
}

}  // namespace qv
