#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whole-file access for the files users own. Paths are UTF-8; the Windows
// side converts them to wide paths. Implemented in file_store_posix.cpp and,
// for Windows, in win/io/file_store_win.cpp.
namespace qv::io {

enum class ReadStatus { Ok, Missing, Failed };

struct ReadResult {
  ReadStatus status = ReadStatus::Failed;
  std::string bytes;
};

ReadResult ReadWholeFile(const std::string& path);

// How a write ended. On failure `SystemError` holds the system's own code
// for the reason (errno; GetLastError on Windows) for SystemErrorText.
struct WriteResult {
  bool Ok = false;
  uint32_t SystemError = 0;

  explicit operator bool() const { return Ok; }
};

// Writes a temporary file beside `path`, flushes it to the disk and then
// replaces `path` with it, so a crash leaves either the old or the new file.
// The replaced file keeps its attributes and permissions. A file without
// write permission (read-only) is never replaced: the user made it so, and
// the save fails as access denied. On failure the old file is untouched and
// the temporary file is removed.
WriteResult WriteFileAtomically(const std::string& path, std::string_view bytes);

// The system's own wording for a WriteResult's SystemError, in UTF-8.
std::string SystemErrorText(uint32_t code);

// Renames an unreadable file out of the way ("<path><suffix>", or with a
// number after it when that name is taken) and returns the new name.
// Nothing is ever overwritten.
std::optional<std::string> MoveAside(const std::string& path, std::string_view suffix);

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);

// Plain write, replacing the file: for working copies the program owns.
bool WriteWholeFile(const std::string& path, std::string_view bytes);

// Names (not paths) of the files directly in `folder` whose names end with
// `suffix`, compared ignoring ASCII case; sorted by name, ignoring ASCII case,
// so every platform lists them in the same order.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view suffix);

// Creates the folder and any missing parents. True when it exists afterwards.
bool CreateDirectories(const std::string& path);

// Removes a folder with everything below it. Links and other reparse points
// inside it are removed as entries, never followed. Refuses (false) an empty
// or relative path and the root of a drive or file system.
bool DeleteDirectoryTree(const std::string& path);

}  // namespace qv::io
