// Feeds arbitrary bytes to the folder-change decoder as a read buffer, with
// a count of returned bytes that the input's first byte picks: it must never
// read outside them (each call gets its own allocation of exactly those
// bytes, so the sanitizer sees any read past them), and what it reports must
// hang together.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/utf8_codec.h"
#include "core/watch/change_buffer.h"
#include "fuzz/require.h"

namespace {

bool IsUtf8(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    if (!qv::DecodeUtf8(text, at))
      return false;
  }
  return true;
}

qv::ChangeReport Check(std::string_view buffer, uint32_t returned) {
  const size_t walked = returned < buffer.size() ? returned : buffer.size();
  const std::vector<char> exact(buffer.begin(), buffer.begin() + walked);
  const qv::ChangeReport report =
      qv::DecodeChangeBuffer(std::string_view(exact.data(), exact.size()), returned);
  if (walked == 0) {
    Require(report.Walk == qv::ChangeWalk::Overflow);
    Require(report.Kinds == qv::kAllChangeKinds && report.Records.empty());
    return report;
  }
  Require(report.Walk != qv::ChangeWalk::Overflow);
  // Records never overlap and each has a 12-byte header.
  Require(report.Records.size() * 12 <= walked);
  qv::ChangeKindSet kinds = 0;
  for (const qv::ChangeRecord& record : report.Records) {
    kinds |= qv::ChangeKindOfAction(record.Action);
    Require(IsUtf8(record.Name));
  }
  Require(report.Kinds == kinds);
  return report;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0)
    return 0;
  const std::string_view buffer(reinterpret_cast<const char*>(data) + 1, size - 1);
  Check(buffer, static_cast<uint32_t>(buffer.size()));
  // Bytes behind the returned count change nothing.
  const qv::ChangeReport cut = Check(buffer, data[0]);
  const qv::ChangeReport whole = qv::DecodeChangeBuffer(buffer, data[0]);
  Require(whole.Kinds == cut.Kinds && whole.Walk == cut.Walk && whole.Records == cut.Records);
  return 0;
}
