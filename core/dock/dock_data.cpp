/*
 * Keeps the dock's items as a pugixml tree and reads or writes single values below Current. items_
 * and Current are handles into document_, so whatever resets the document must set both again, as
 * LoadFromText and Reset do. A caller points Current at an item's element before using that item's
 * keys; after a load or reset it is the `items` element itself.
 */
#include "core/dock/dock_data.h"

#include "core/io/xml_text.h"
#include "core/text/int_parse.h"

namespace qv {
namespace {

constexpr char kRoot[] = "items";

// Values are read back exactly as they were written: line ends stay as
// stored (pugixml would fold a CR into LF on reading but writes a CR raw),
// and a value of blanks alone survives when it is an element's only text.
constexpr unsigned kParseOptions =
    (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_ws_pcdata_single;

bool IsItemDocument(const pugi::xml_document& document) {
  // document_element() gives just the first element, so this count is what refuses a second one
  // beside it.
  int elements = 0;
  for (pugi::xml_node node : document.children()) {
    if (node.type() == pugi::node_element)
      ++elements;
  }
  return elements == 1 && std::string_view(document.document_element().name()) == kRoot;
}

}  // namespace

// With a null parent both calls return a null node, and a text set through it is dropped.
pugi::xml_node FindOrAddChild(pugi::xml_node parent, const char* name) {
  pugi::xml_node child = parent.child(name);
  return child ? child : parent.append_child(name);
}

TDockData::TDockData() {
  Reset();
}

bool TDockData::LoadFromText(std::string_view text) {
  document_.reset();
  pugi::xml_parse_result parsed = document_.load_buffer(text.data(), text.size(), kParseOptions);
  // A failed parse can leave part of a tree behind, which Reset clears; it also renews both
  // handles.
  if (!parsed || !IsItemDocument(document_)) {
    Reset();
    return false;
  }
  items_ = document_.document_element();
  Current = items_;
  return true;
}

std::string TDockData::ToText() const {
  return io::XmlText(document_);
}

bool TDockData::ReadBool(const char* key, bool fallback) const {
  std::optional<int32_t> value = ParseDecimalInteger(Current.child(key).text().get());
  // Only the low byte counts: 2 and -1 read as true, 256 as false.
  return value ? (*value & 0xFF) != 0 : fallback;
}

int32_t TDockData::ReadInteger(const char* key, int32_t fallback) const {
  return ParseDecimalInteger(Current.child(key).text().get()).value_or(fallback);
}

std::string TDockData::ReadString(const char* key) const {
  return Current.child(key).text().get();
}

void TDockData::WriteBool(const char* key, bool value) {
  FindOrAddChild(Current, key).text().set(value ? "1" : "0");
}

void TDockData::WriteInteger(const char* key, int32_t value) {
  FindOrAddChild(Current, key).text().set(std::to_string(value).c_str());
}

void TDockData::WriteString(const char* key, const std::string& value) {
  FindOrAddChild(Current, key).text().set(value.c_str());
}

void TDockData::Reset() {
  document_.reset();
  pugi::xml_node declaration = document_.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
  items_ = document_.append_child(kRoot);
  Current = items_;
}

}  // namespace qv
