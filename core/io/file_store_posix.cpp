/*
 * Does the store's reads, writes, renames and folder work through POSIX calls. Descriptors are
 * held in Fd, which closes them on every return path; writers take the descriptor back with
 * release() so that they can check what close() reports. The atomic save reports errno codes
 * through Failed(), while the other calls answer with a status, a bool or an empty result. Tree
 * removal is split in two: DeleteDirectoryTree vets and trims the path once, and RemoveTree then
 * recurses without checking again.
 */
#include "core/io/file_store.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/io/move_aside_name.h"
#include "core/io/path_rules.h"

namespace qv::io {
namespace {

// Sole owner of one descriptor. Copying is deleted because two owners would close the same number
// twice, and the second close could hit a file opened in between.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0)
      ::close(fd_);
  }
  int get() const { return fd_; }
  // Gives up ownership: the destructor then sees -1 and does nothing, so the caller must close the
  // returned descriptor.
  int release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
  // write() may take only part of the bytes, so the loop drops what was taken and offers the rest.
  // A call interrupted by a signal is simply repeated. Empty input succeeds without a call.
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// A file nobody may write is one its owner locked: rename() would replace
// it all the same, so the check is made here.
bool IsWritable(const struct stat& file) {
  return (file.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

// errno after a failed call; EIO for a short write that set none.
int LastError() {
  return errno != 0 ? errno : EIO;
}

WriteResult Failed(int error) {
  return {false, static_cast<uint32_t>(error)};
}

std::string DirectoryOf(const std::string& path) {
  // The slash is kept, so "/a/b.xml" gives "/a/" and "/b.xml" gives "/" rather than an empty
  // string. A bare "b.xml" gives ".".
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

}  // namespace

ReadResult ReadWholeFile(const std::string& path) {
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    // Only an absent file counts as Missing; one that exists but can't be opened is Failed, so
    // callers can tell the two apart.
    return {errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed, {}};
  }
  ReadResult result{ReadStatus::Ok, {}};
  char buffer[65536];
  // Reads until read() returns 0 instead of relying on a size asked for beforehand. An error
  // midway discards the bytes gathered so far, so a partial text is never returned as Ok.
  for (;;) {
    ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0)
      return {ReadStatus::Failed, {}};
    if (n == 0)
      break;
    result.bytes.append(buffer, static_cast<size_t>(n));
  }
  return result;
}

WriteResult WriteFileAtomically(const std::string& path, std::string_view bytes) {
  struct stat old {};
  const bool replacing = ::stat(path.c_str(), &old) == 0;
  if (replacing && !IsWritable(old))
    return Failed(EACCES);
  // The mask drops the file type bits of st_mode and keeps the permission, set-id and sticky bits.
  const mode_t mode = replacing ? (old.st_mode & 07777) : 0644;
  std::string temp = path + ".tmp";
  Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode));
  if (fd.get() < 0)
    return Failed(errno);
  // The creation mode passes through the umask; the replaced file's
  // permissions are taken over whole.
  errno = 0;
  // Holds the first failure, 0 while there is none. Each later step runs or reports only while it
  // is 0, except close(), which has to run either way.
  int error = 0;
  if (replacing && ::fchmod(fd.get(), mode) != 0)
    error = LastError();
  else if (!WriteAll(fd.get(), bytes) || ::fsync(fd.get()) != 0)
    error = LastError();
  // A close can report a write error that came late, so it is checked before the rename puts the
  // new file in place.
  if (::close(fd.release()) != 0 && error == 0)
    error = LastError();
  if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0)
    error = LastError();
  if (error != 0) {
    ::unlink(temp.c_str());
    return Failed(error);
  }
  // Make the rename itself durable.
  Fd dir(::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // The new file is already in place here, so a folder that can't be opened or flushed doesn't
  // turn the save into a failure.
  if (dir.get() >= 0)
    ::fsync(dir.get());
  return {true, 0};
}

std::string SystemErrorText(uint32_t code) {
  return std::strerror(static_cast<int>(code));
}

std::optional<std::string> MoveAside(const std::string& path, std::string_view suffix) {
  for (int n = 1; n <= kMaxAsideNames; ++n) {
    std::string target = AsideName(path, suffix, n);
    // link() fails instead of replacing an existing name.
    if (::link(path.c_str(), target.c_str()) == 0) {
      ::unlink(path.c_str());
      return target;
    }
    // Only a taken name is worth another try; any other error would meet the next name as well.
    if (errno != EEXIST)
      return std::nullopt;
  }
  return std::nullopt;
}

bool FileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool WriteWholeFile(const std::string& path, std::string_view bytes) {
  // O_TRUNC empties the file at once, so a failed write leaves it cut short.
  Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (fd.get() < 0)
    return false;
  bool ok = WriteAll(fd.get(), bytes);
  // close() stands first so that it runs even when the write failed.
  return ::close(fd.release()) == 0 && ok;
}

std::vector<std::string> ListFiles(const std::string& folder, std::string_view suffix) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr)
    return names;
  while (dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    // The suffix is tested first, which spares a stat() for names that don't match. FileExists
    // follows links, so a link to a regular file is listed and a folder is not.
    if (EndsWithIgnoringCase(name, suffix) && FileExists(folder + "/" + name)) {
      names.push_back(std::move(name));
    }
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end(), LessIgnoringCase);
  return names;
}

bool CreateDirectories(const std::string& path) {
  if (path.empty())
    return false;
  // Makes each prefix in turn: "/a/b" tries "/a", then "/a/b". Starting at 1 skips the empty
  // prefix before a leading slash.
  for (size_t i = 1; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '/') {
      std::string part = path.substr(0, i);
      if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST)
        return false;
    }
  }
  // EEXIST is also reported when a plain file has the name, so the result is checked once more.
  return DirectoryExists(path);
}

namespace {

bool RemoveTree(const std::string& path) {
  struct stat st {};
  // lstat() looks at the link itself, where stat() would lead into its target. An entry that is
  // already gone counts as removed.
  if (::lstat(path.c_str(), &st) != 0)
    return errno == ENOENT;
  // A link is removed as itself; what it points at is left alone.
  if (!S_ISDIR(st.st_mode))
    return ::unlink(path.c_str()) == 0;
  DIR* dir = ::opendir(path.c_str());
  if (dir == nullptr)
    return false;
  bool ok = true;
  while (dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == "..")
      continue;
    // The recursive call stands before "&& ok", so the remaining entries are still removed after
    // one has failed.
    ok = RemoveTree(path + "/" + name) && ok;
  }
  ::closedir(dir);
  return ::rmdir(path.c_str()) == 0 && ok;
}

}  // namespace

bool DeleteDirectoryTree(const std::string& path) {
  if (!IsDeletableTreePath(path))
    return false;
  std::string trimmed = path;
  // With a trailing slash, lstat() would follow a link to the folder it names.
  while (trimmed.size() > 1 && trimmed.back() == '/')
    trimmed.pop_back();
  return RemoveTree(trimmed);
}

}  // namespace qv::io
