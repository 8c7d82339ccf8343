// Feeds arbitrary bytes to the docklet data store: as a file, then as a key
// and a value a plug-in writes. Input: file NUL key NUL value.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/docklets/docklets_data.h"
#include "fuzz/require.h"

namespace {

std::string_view Take(std::string_view& rest) {
  const size_t end = rest.find('\0');
  const std::string_view part = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  return part;
}

}  // namespace

// Whatever a plug-in writes, the file must parse again and give back what a
// read gave before it was saved.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  const std::string_view file = Take(rest);
  const std::string_view key = Take(rest);
  const std::string_view value = rest;

  qv::TXDockletsData store;
  store.LoadFromText(file);
  store.WriteString(12, key, value);
  store.WriteFloat(13, key, static_cast<double>(value.size()) / 3.0, ",");
  const std::string text = store.ReadString(12, key, "");
  const double number = store.ReadFloat(13, key, -1.0, ",");

  qv::TXDockletsData reread;
  Require(reread.LoadFromText(store.ToText()));
  Require(reread.ReadString(12, key, "") == text);
  Require(reread.ReadFloat(13, key, -1.0, ",") == number);
  return 0;
}
