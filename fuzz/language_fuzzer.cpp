// Feeds arbitrary bytes to the pattern filling directly and, as a language
// file, through every text lookup and the filling of each text found.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/config/languages.h"
#include "core/config/text_keys.h"
#include "core/text/pattern.h"
#include "fuzz/require.h"

namespace {

// Filling only ever shortens "%%" and swaps one placeholder for the value,
// and a text without '%' comes back as it is.
void Fill(std::string_view text) {
  const std::string number = qv::FormatPattern(text, INT32_MIN);
  const std::string words = qv::FormatPattern(text, std::string_view("<value>"));
  Require(number.size() <= text.size() + 11);
  Require(words.size() <= text.size() + 7);
  if (text.find('%') == std::string_view::npos)
    Require(number == text && words == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Fill(bytes);
  qv::TLanguages languages;
  const bool loaded = languages.LoadFromText(bytes);
  Require(loaded || languages.Name.empty());
  for (std::size_t id = 0; id < qv::kTextCount; ++id)
    Fill(languages.GetText(static_cast<qv::TextId>(id)));
  return 0;
}
