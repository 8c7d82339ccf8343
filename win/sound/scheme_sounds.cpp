/*
 * Plays the sound file that the current scheme gives for a named event. ChooseScheme fills the
 * scheme list through a SoundFileSystem, the Windows one here or a caller's, and Play takes a file
 * from that list and hands it to the player function.
 */
#include "win/sound/scheme_sounds.h"

#include <windows.h>
#include <mmsystem.h>

#include "core/io/file_store.h"
#include "win/common/utf.h"

namespace qv::win {
namespace {

class WindowsSoundFiles final : public SoundFileSystem {
 public:
  // The folder must end in a separator, as only "*" is added. One that can't be read gives an
  // empty list, just like one with nothing in it.
  std::vector<Entry> List(const std::string& folder) override {
    std::vector<Entry> entries;
    WIN32_FIND_DATAW found{};
    HANDLE find = ::FindFirstFileExW(Widen(folder + "*").c_str(), FindExInfoBasic, &found,
                                     FindExSearchNameMatch, nullptr, 0);
    if (find == INVALID_HANDLE_VALUE)
      return entries;
    do {
      const std::wstring name = found.cFileName;
      if (name == L"." || name == L"..")
        continue;
      entries.push_back({Narrow(name), (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
                         (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0});
    } while (::FindNextFileW(find, &found));
    ::FindClose(find);
    return entries;
  }
  std::optional<std::string> Read(const std::string& path) override {
    io::ReadResult read = io::ReadWholeFile(path);
    if (read.status != io::ReadStatus::Ok)
      return std::nullopt;
    return std::move(read.bytes);
  }
  bool Write(const std::string& path, const std::string& text) override {
    return static_cast<bool>(io::WriteFileAtomically(path, text));
  }
  bool FileExists(const std::string& path) override {
    // A folder of that name does not count as a file, nor does a path whose attributes can't be
    // read.
    const DWORD attributes = ::GetFileAttributesW(Widen(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
  }
  bool IsRemote(const std::string& path) override {
    if (IsNetworkPath(path))
      return true;
    // A drive letter may stand for a mapped share, so the system is asked about its root:
    // "Z:\Sounds\a.wav" is looked up as "Z:\". A path without a drive counts as local.
    if (path.size() < 2 || path[1] != ':')
      return false;
    const std::wstring root = Widen(path.substr(0, 2)) + L"\\";
    return ::GetDriveTypeW(root.c_str()) == DRIVE_REMOTE;
  }
};

void PlayWithSystem(const std::string& file) {
  ::PlaySoundW(Widen(file).c_str(), nullptr, SND_FILENAME | SND_NOWAIT | SND_ASYNC | SND_NODEFAULT);
}

}  // namespace

// Members are built in the order of their declaration, so ownFiles_ must stay declared before
// schemes_, which is built on it.
TSchemeSounds::TSchemeSounds()
    : ownFiles_(std::make_unique<WindowsSoundFiles>()),
      player_(PlayWithSystem),
      schemes_(*ownFiles_) {}

// ownFiles_ stays null here; the file system remains the caller's.
TSchemeSounds::TSchemeSounds(Player player, SoundFileSystem& files)
    : player_(std::move(player)), schemes_(files) {}

TSchemeSounds::~TSchemeSounds() = default;

void TSchemeSounds::ChooseScheme(const std::string& soundsFolder, std::string_view description) {
  schemes_.Scan(soundsFolder);
  schemes_.SelectByDescription(description);
  // A negative index means that no scheme was selected by the description, so the first one is
  // tried.
  if (schemes_.CurrentIndex() < 0)
    schemes_.SelectByIndex(0);
}

// An enabled event without a file stays quiet rather than playing the
// system's default sound.
void TSchemeSounds::Play(std::string_view event) {
  if (!schemes_.IsEnabled(event))
    return;
  const std::string file = schemes_.GetSoundFile(event);
  if (!file.empty())
    player_(file);
}

std::unique_ptr<SoundFileSystem> MakeWindowsSoundFiles() {
  return std::make_unique<WindowsSoundFiles>();
}

}  // namespace qv::win
