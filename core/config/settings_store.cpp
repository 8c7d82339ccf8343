#include "core/config/settings_store.h"

#include <optional>

#include "core/io/file_store.h"
#include "core/io/xml_text.h"
#include "core/text/int_parse.h"

namespace qv {
namespace {

constexpr char kRoot[] = "settings";

// Child lookup that creates the child when it is absent, so every option
// ever asked for ends up in the file.
pugi::xml_node ChildOf(pugi::xml_node parent, std::string_view name) {
  std::string key(name);
  pugi::xml_node child = parent.child(key.c_str());
  return child ? child : parent.append_child(key.c_str());
}

void AddDeclaration(pugi::xml_document& document) {
  pugi::xml_node declaration = document.prepend_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
}

// A second top-level element could not be written back as a well-formed
// file, and a foreign root holds none of our options.
bool IsSettingsDocument(const pugi::xml_document& document) {
  pugi::xml_node root = document.document_element();
  return std::string_view(root.name()) == kRoot && !root.next_sibling();
}

}  // namespace

TSettings::TSettings() {
  Reset();
}

SettingsLoadResult TSettings::Load() {
  io::ReadResult file = io::ReadWholeFile(FileName);
  keep_file_ = false;
  if (file.status == io::ReadStatus::Missing) {
    Reset();
    return SettingsLoadResult::Missing;
  }
  if (file.status == io::ReadStatus::Ok) {
    if (LoadFromText(file.bytes))
      return SettingsLoadResult::Loaded;
    // Keep the user's bytes for inspection instead of overwriting them.
    if (io::MoveAside(FileName, ".bad"))
      return SettingsLoadResult::MovedAside;
  }
  Reset();
  keep_file_ = true;
  return SettingsLoadResult::Unreadable;
}

io::WriteResult TSettings::Save() {
  if (keep_file_ || FileName.empty())
    return {};
  return io::WriteFileAtomically(FileName, ToText());
}

bool TSettings::LoadFromText(std::string_view text) {
  Document.reset();
  if (!Document.load_buffer(text.data(), text.size()) || !IsSettingsDocument(Document)) {
    Reset();
    return false;
  }
  AddDeclaration(Document);
  return true;
}

std::string TSettings::ToText() const {
  return io::XmlText(Document);
}

void TSettings::SetValue(std::string_view section, std::string_view key, int32_t value) {
  SetValue(section, key, std::string_view(std::to_string(value)));
}

void TSettings::SetValue(std::string_view section, std::string_view key, bool value) {
  SetValue(section, key, std::string_view(value ? "1" : "0"));
}

void TSettings::SetValue(std::string_view section, std::string_view key, std::string_view value) {
  // An option element holds its value and nothing else. Whatever a hand-edited
  // file nested inside it goes, so the value written is the value read back.
  pugi::xml_node element = Element(section, key);
  while (pugi::xml_node child = element.first_child())
    element.remove_child(child);
  if (!value.empty())
    element.append_child(pugi::node_pcdata).set_value(std::string(value).c_str());
}

void TSettings::SetValue(std::string_view section, std::string_view key, const char* value) {
  SetValue(section, key, std::string_view(value));
}

bool TSettings::ReadBool(std::string_view key, bool fallback) {
  std::optional<int32_t> value = ParseInteger(Text(key));
  return value ? (*value & 0xFF) != 0 : fallback;
}

int32_t TSettings::ReadInteger(std::string_view key, int32_t fallback) {
  return ParseInteger(Text(key)).value_or(fallback);
}

std::string TSettings::ReadString(std::string_view key, std::string_view fallback) {
  std::string_view text = Text(key);
  return std::string(text.empty() ? fallback : text);
}

void TSettings::WriteBool(std::string_view key, bool value) {
  SetValue(kRoot, key, value);
}

void TSettings::WriteInteger(std::string_view key, int32_t value) {
  SetValue(kRoot, key, value);
}

void TSettings::WriteString(std::string_view key, std::string_view value) {
  SetValue(kRoot, key, value);
}

void TSettings::Reset() {
  Document.reset();
  AddDeclaration(Document);
  Document.append_child(kRoot);
}

pugi::xml_node TSettings::Element(std::string_view section, std::string_view key) {
  return ChildOf(ChildOf(Document, section), key);
}

std::string_view TSettings::Text(std::string_view key) {
  return Element(kRoot, key).text().get();
}

}  // namespace qv
