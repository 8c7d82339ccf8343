#pragma once

#include <cstdint>
#include <stop_token>
#include <string>
#include <string_view>

#include "core/graphics/picture_size.h"
#include "win/common/unique_handle.h"

namespace qv::win {

// A picture file as the worker reads it: opened once, its first bytes kept
// for the Exif and header readers, other small pieces read where a header
// points, and the whole of it in pieces. Every read gives up once `stop` is
// requested.
class TPictureFile final : public ByteSource {
 public:
  // Enough for the Exif block (at most 64 KiB) and the frame header after it.
  static constexpr size_t kHeadBytes = 96 * 1024;

  explicit TPictureFile(std::stop_token stop) : stop_(std::move(stop)) {}

  // False when the file cannot be opened or its head read.
  bool Open(const std::string& path);

  uint64_t Size() const { return size_; }
  // Up to kHeadBytes from the start.
  const std::string& Head() const { return head_; }
  std::string_view Read(uint64_t offset, size_t length) override;
  // The whole file into `bytes`, whose memory is reused: under Wine each
  // read is a round trip to the server, and touching newly allocated pages
  // costs more than the read. False on a failed read or a stop.
  bool ReadWhole(std::string& bytes);

 private:
  bool ReadAt(uint64_t offset, char* into, size_t length, size_t& got);

  std::stop_token stop_;
  UniqueHandle file_;
  uint64_t size_ = 0;
  std::string head_;
  // The last piece read outside the head.
  std::string window_;
  uint64_t windowOffset_ = 0;
};

}  // namespace qv::win
