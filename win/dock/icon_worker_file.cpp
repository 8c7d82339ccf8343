/*
 * Reads a picture file through one handle, giving small views to header readers or filling a
 * caller's buffer with the whole contents. Open has to succeed first, since it sets the size and
 * the head that later reads are measured against. Disk reads share one loop that checks for a stop
 * before each piece. Views point into the object's own buffers, so a Read that refills the window
 * invalidates views of its former contents.
 */
#include "win/dock/icon_worker_file.h"

#include <windows.h>

#include <algorithm>

#include "win/common/utf.h"

namespace qv::win {
namespace {

// Pieces read outside the head: a header's reader asks for a few bytes at a
// time, often close together.
constexpr size_t kWindowBytes = 64 * 1024;
// One read of the whole file at most this large, so that a stop is noticed
// between them even on a slow network share.
constexpr size_t kPieceBytes = 4 * 1024 * 1024;

}  // namespace

bool TPictureFile::Open(const std::string& path) {
  HANDLE file = ::CreateFileW(Widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE)
    return false;
  file_.reset(file);
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(file, &size) || size.QuadPart < 0)
    return false;
  size_ = static_cast<uint64_t>(size.QuadPart);
  head_.resize(static_cast<size_t>(std::min<uint64_t>(size_, kHeadBytes)));
  size_t got = 0;
  if (!ReadAt(0, head_.data(), head_.size(), got))
    return false;
  head_.resize(got);
  return true;
}

// True may still leave `got` below `length`, when the file ends early; callers shrink their
// buffers to `got`.
bool TPictureFile::ReadAt(uint64_t offset, char* into, size_t length, size_t& got) {
  got = 0;
  while (got < length) {
    if (stop_.stop_requested())
      return false;
    OVERLAPPED at{};
    const uint64_t position = offset + got;
    at.Offset = static_cast<DWORD>(position);
    at.OffsetHigh = static_cast<DWORD>(position >> 32);
    const auto piece = static_cast<DWORD>(std::min(length - got, kPieceBytes));
    DWORD read = 0;
    // With the offset given in an OVERLAPPED, reading at the end of the file fails with this code,
    // which counts as a normal end.
    if (!::ReadFile(file_.get(), into + got, piece, &read, &at))
      return ::GetLastError() == ERROR_HANDLE_EOF;
    if (read == 0)
      return true;
    got += read;
  }
  return true;
}

std::string_view TPictureFile::Read(uint64_t offset, size_t length) {
  if (offset >= size_)
    return {};
  const auto within = [&](std::string_view piece, uint64_t start) {
    return offset >= start && offset - start + length <= piece.size();
  };
  if (within(head_, 0) || size_ <= head_.size())
    return std::string_view(head_).substr(static_cast<size_t>(offset), length);
  // In a long file, a window filled at 200000 holds 65536 bytes. A request for 16 bytes at 265530
  // would need 65546, so the window is refilled from 265530.
  if (!within(window_, windowOffset_)) {
    window_.resize(std::max(length, kWindowBytes));
    size_t got = 0;
    // A failed read empties the window, so the check below returns nothing.
    if (!ReadAt(offset, window_.data(), window_.size(), got))
      got = 0;
    window_.resize(got);
    windowOffset_ = offset;
  }
  if (offset < windowOffset_ || offset - windowOffset_ >= window_.size())
    return {};
  return std::string_view(window_).substr(static_cast<size_t>(offset - windowOffset_), length);
}

bool TPictureFile::ReadWhole(std::string& bytes) {
  if (size_ > SIZE_MAX)
    return false;
  bytes.resize(static_cast<size_t>(size_));
  size_t got = 0;
  const bool read = ReadAt(0, bytes.data(), bytes.size(), got);
  bytes.resize(got);
  return read;
}

}  // namespace qv::win
