// Feeds arbitrary bytes to the integer parser and, as an options file, through
// the settings document and the dock options in both directions.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/config/dock_options.h"
#include "core/config/settings_store.h"
#include "core/text/int_parse.h"
#include "fuzz/require.h"

namespace {

// Whatever the input, the options written back must read back as a file,
// and after one round trip the held values must no longer change.
void RoundTrip(std::string_view text) {
  qv::TSettings settings;
  settings.LoadFromText(text);
  qv::DockOptions first = qv::ReadOptions(settings);
  qv::WriteOptions(first, settings);

  qv::TSettings reread;
  Require(reread.LoadFromText(settings.ToText()));
  qv::DockOptions second = qv::ReadOptions(reread);
  qv::WriteOptions(second, reread);

  qv::TSettings again;
  Require(again.LoadFromText(reread.ToText()));
  Require(qv::ReadOptions(again) == second);
  qv::TransMoveItemOpacity(again);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  qv::ParseInteger(text);
  RoundTrip(text);
  return 0;
}
