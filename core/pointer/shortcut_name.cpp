#include "core/pointer/shortcut_name.h"

#include <array>
#include <optional>

#include "core/dock/shell_place_paths.h"
#include "core/text/ascii_case.h"

namespace qv {
namespace {

constexpr std::string_view kForbidden = "<>:\"/\\|?*";
constexpr char kReplacement = '_';

// Serial and parallel ports may also be numbered with these.
constexpr std::array<std::string_view, 3> kSuperscriptDigits = {"\xC2\xB9", "\xC2\xB2", "\xC2\xB3"};

bool IsForbidden(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || kForbidden.find(c) != std::string_view::npos;
}

bool IsPortDigit(std::string_view rest) {
  if (rest.size() == 1)
    return rest[0] >= '0' && rest[0] <= '9';
  for (std::string_view digit : kSuperscriptDigits)
    if (rest == digit)
      return true;
  return false;
}

// Windows opens the device instead of a file of that name, whatever the
// extension. The part before the first dot decides, with the spaces before
// that dot ignored as Windows ignores them.
bool IsDeviceName(std::string_view name) {
  std::string_view stem = name.substr(0, name.find('.'));
  while (!stem.empty() && stem.back() == ' ')
    stem.remove_suffix(1);
  for (std::string_view device : {"CON", "PRN", "AUX", "NUL"})
    if (EqualsIgnoringAsciiCase(stem, device))
      return true;
  for (std::string_view port : {"COM", "LPT"})
    if (stem.size() > port.size() && EqualsIgnoringAsciiCase(stem.substr(0, port.size()), port) &&
        IsPortDigit(stem.substr(port.size())))
      return true;
  return false;
}

void TrimTrailingDotsAndSpaces(std::string& name) {
  while (!name.empty() && (name.back() == '.' || name.back() == ' '))
    name.pop_back();
}

// Cuts at a character boundary: never inside a UTF-8 sequence.
void CapBytes(std::string& name, std::size_t limit) {
  if (name.size() <= limit)
    return;
  std::size_t cut = limit;
  while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
    --cut;
  name.resize(cut);
}

std::optional<std::string_view> SpecialName(std::string_view cmd, const SpecialPlaceNames& names) {
  switch (SpecialItemIndex(cmd).value_or(-1)) {
    case 0:
      return names.MyComputer;
    case 1:
      return names.Trash;
    case 2:
      return names.ControlPanel;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::string SafeFileName(std::string_view text) {
  std::string name(text);
  for (char& c : name)
    if (IsForbidden(c))
      c = kReplacement;
  if (IsDeviceName(name))
    name.insert(name.begin(), kReplacement);
  CapBytes(name, kMaxShortcutNameBytes);
  TrimTrailingDotsAndSpaces(name);
  if (name.empty())
    return std::string(kFallbackShortcutName);
  return name;
}

std::string ShortcutName(const TDock& item, std::string_view cmdBaseName,
                         const SpecialPlaceNames& names) {
  if (std::optional<std::string_view> special = SpecialName(item.Cmd, names))
    return SafeFileName(*special);
  if (cmdBaseName.empty())
    return SafeFileName(item.Caption);
  return SafeFileName(cmdBaseName);
}

}  // namespace qv
