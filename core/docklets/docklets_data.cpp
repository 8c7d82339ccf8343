/*
 * Keeps docklet values in an XML document held in memory as UTF-8 and converts to or from
 * Windows-1251 only at the file's edge. Typed reads and writes turn values into text and go
 * through ReadText and WriteText, which take the lock and find the element with ValueNode. Load
 * and LoadFromText replace the document through Parse; Save writes what ToText gives. The mutex is
 * not recursive, so the private helpers Reset, Parse and ValueNode leave locking to their callers.
 */
#include "core/docklets/docklets_data.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <system_error>

#include "core/io/xml_text.h"
#include "core/text/ascii_case.h"
#include "core/text/int_parse.h"
#include "core/text/utf8_codec.h"
#include "core/text/windows_1251.h"
#include "core/text/xml_name.h"

namespace qv {
namespace {

constexpr char kRoot[] = "dockeltsdata";
constexpr char kWindows1251[] = "windows-1251";

// The encoding the prolog names; empty without one.
std::string_view DeclaredEncoding(std::string_view bytes) {
  if (!bytes.starts_with("<?xml"))
    return {};
  // Without a closing "?>" find gives npos, and the whole text is searched.
  const std::string_view prolog = bytes.substr(0, bytes.find("?>"));
  const size_t at = prolog.find("encoding");
  if (at == std::string_view::npos)
    return {};
  const size_t open = prolog.find_first_of("\"'", at);
  if (open == std::string_view::npos)
    return {};
  // The value ends at the same kind of quote that opened it.
  const size_t close = prolog.find(prolog[open], open + 1);
  if (close == std::string_view::npos)
    return {};
  return prolog.substr(open + 1, close - open - 1);
}

// Comments beside the root are accepted; a second top-level element is not, nor is a root of
// another name.
bool IsDockletsDocument(const pugi::xml_document& document) {
  const pugi::xml_node root = document.document_element();
  if (std::string_view(root.name()) != kRoot)
    return false;
  for (pugi::xml_node next = root.next_sibling(); next; next = next.next_sibling()) {
    if (next.type() == pugi::node_element)
      return false;
  }
  return true;
}

// XML 1.0 has no form for the other C0 controls, nor does a file for bytes
// that are no UTF-8: written raw, either would leave a file that no longer
// parses. The controls go; a broken byte becomes '?'.
std::string StorableText(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  // The loop has no step of its own: it relies on DecodeUtf8 to move `at` forward, for a broken
  // byte too.
  for (size_t at = 0; at < text.size();) {
    const std::optional<char32_t> cp = DecodeUtf8(text, at);
    if (!cp)
      kept += '?';
    else if (*cp >= 0x20 || *cp == '\t' || *cp == '\n' || *cp == '\r')
      AppendUtf8(kept, *cp);
  }
  return kept;
}

// The whole text must be the number: from_chars skips no blanks and takes no plus sign, so " 5",
// "+5" and "5x" all give nothing.
std::optional<int64_t> ParseInt64(std::string_view text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty())
    return std::nullopt;
  return value;
}

// to_chars ignores the locale and writes the shortest text that reads back as the same double. Its
// point is then swapped: 0.5 with the separator "," becomes "0,5".
std::string FloatText(double value, std::string_view separator) {
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, error == std::errc() ? end : buffer);
  const size_t point = text.find('.');
  if (point != std::string::npos)
    text.replace(point, 1, separator);
  return text;
}

// Undoes FloatText: with the separator ",", "1,5" becomes "1.5" and parses, while "1.5" itself is
// refused. Only the first separator is replaced, so "1,2,3" stops at the second comma and gives
// nothing.
std::optional<double> ParseFloat(std::string text, std::string_view separator) {
  if (separator.empty() || (separator != "." && text.find('.') != std::string::npos))
    return std::nullopt;
  const size_t at = text.find(separator);
  if (at != std::string::npos)
    text = text.substr(0, at) + '.' + text.substr(at + separator.size());
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty())
    return std::nullopt;
  return value;
}

}  // namespace

TXDockletsData::TXDockletsData() {
  Reset();
}

// Leaves an empty root, which ValueNode needs in order to append instances, and keeps the
// declaration and windows1251_ in agreement.
void TXDockletsData::Reset() {
  document_.reset();
  pugi::xml_node declaration = document_.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = kWindows1251;
  document_.append_child(kRoot);
  windows1251_ = true;
}

DockletsDataLoad TXDockletsData::Load() {
  // Read before the lock is taken, so calls from other threads don't wait for the disk here.
  io::ReadResult file = io::ReadWholeFile(FileName);
  const std::lock_guard lock(mutex_);
  // A failure of an earlier Load must not keep blocking Save after this one succeeds.
  keepFile_ = false;
  ++changes_;
  if (file.status == io::ReadStatus::Missing) {
    Reset();
    return DockletsDataLoad::Missing;
  }
  if (file.status == io::ReadStatus::Ok) {
    // A failed Parse has already reset the store, so the MovedAside return below leaves it empty.
    if (Parse(file.bytes))
      return DockletsDataLoad::Loaded;
    // The user's values stay on disk for a later look instead of being
    // overwritten with an empty store at exit.
    if (io::MoveAside(FileName, ".bad"))
      return DockletsDataLoad::MovedAside;
  }
  Reset();
  keepFile_ = true;
  return DockletsDataLoad::Unreadable;
}

bool TXDockletsData::LoadFromText(std::string_view bytes) {
  const std::lock_guard lock(mutex_);
  ++changes_;
  return Parse(bytes);
}

bool TXDockletsData::Parse(std::string_view bytes) {
  // The encoding is looked up in the raw bytes because the conversion has to happen before the
  // parser runs, which is told the text is UTF-8.
  const bool windows1251 = EqualsIgnoringAsciiCase(DeclaredEncoding(bytes), kWindows1251);
  const std::string text = windows1251 ? Windows1251ToUtf8(bytes) : std::string(bytes);
  document_.reset();
  // A value reads back as it was written: line ends stay as they are, and a
  // value of only blanks stays too.
  const unsigned options =
      (pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single) &
      ~pugi::parse_eol;
  // load_buffer works on a copy of its own, so the local text may go when this returns.
  if (!document_.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8) ||
      !IsDockletsDocument(document_)) {
    Reset();
    return false;
  }
  // The file is written back in its code page only when the declaration the
  // parser kept says so: a prolog it could not take as one (garbled) is not
  // written again, and 8-bit text without it would read back as UTF-8.
  pugi::xml_node declaration = document_.first_child();
  const bool declared = declaration.type() == pugi::node_declaration;
  windows1251_ = windows1251 && declared &&
                 EqualsIgnoringAsciiCase(declaration.attribute("encoding").value(), kWindows1251);
  // What is written back declares only what the text then is: whatever else
  // a damaged prolog held would not read back the same.
  if (declared) {
    // The old declaration goes first, then the new one is put in front, since a declaration has to
    // open the document.
    document_.remove_child(declaration);
    pugi::xml_node clean = document_.prepend_child(pugi::node_declaration);
    clean.append_attribute("version") = "1.0";
    clean.append_attribute("encoding") = windows1251_ ? kWindows1251 : "utf-8";
  }
  return true;
}

std::string TXDockletsData::ToText() const {
  const std::lock_guard lock(mutex_);
  const std::string text = io::XmlText(document_);
  // The document is UTF-8 in memory whatever its declaration says, so the conversion waits until
  // the text is complete.
  return windows1251_ ? Utf8ToWindows1251Xml(text) : text;
}

io::WriteResult TXDockletsData::Save() {
  if (keepFile_ || FileName.empty())
    return {};
  // ToText takes the lock itself and has released it before the disk write starts; holding it here
  // as well would deadlock.
  return io::WriteFileAtomically(FileName, ToText());
}

uint64_t TXDockletsData::Changes() const {
  const std::lock_guard lock(mutex_);
  return changes_;
}

bool TXDockletsData::ValidKey(std::string_view key) const {
  // The key becomes an element name, and a name, unlike text, can't hold a character reference for
  // a letter outside the code page.
  return IsXmlName(key) && (!windows1251_ || FitsWindows1251(key));
}

// Reads come through here too, so reading a new key of a new instance creates two elements and
// raises the change count by 2. The empty node returned for a refused key tests false.
pugi::xml_node TXDockletsData::ValueNode(uint32_t id, std::string_view key) {
  if (!ValidKey(key))
    return {};
  pugi::xml_node root = document_.document_element();
  const std::string instanceName = "ID" + std::to_string(id);
  pugi::xml_node instance = root.child(instanceName.c_str());
  if (!instance) {
    instance = root.append_child(instanceName.c_str());
    ++changes_;
  }
  const std::string keyName(key);
  pugi::xml_node value = instance.child(keyName.c_str());
  if (!value) {
    value = instance.append_child(keyName.c_str());
    ++changes_;
  }
  return value;
}

bool TXDockletsData::WriteText(uint32_t id, std::string_view key, std::string_view text) {
  const std::lock_guard lock(mutex_);
  pugi::xml_node value = ValueNode(id, key);
  if (!value)
    return false;
  // The whole text: a CDATA section or a comment of an older file goes too.
  while (value.first_child())
    value.remove_child(value.first_child());
  // set_value stops at the first NUL, but StorableText has dropped those, so nothing is cut off.
  value.append_child(pugi::node_pcdata).set_value(StorableText(text).c_str());
  // Counts even when the new text equals the old one.
  ++changes_;
  return true;
}

std::string TXDockletsData::ReadText(uint32_t id, std::string_view key) {
  const std::lock_guard lock(mutex_);
  // A refused key's empty node gives "" here, as does a new element. The text is copied into the
  // result while the lock is still held, so a later write can't change it.
  return ValueNode(id, key).text().get();
}

bool TXDockletsData::WriteInteger(uint32_t id, std::string_view key, int32_t value) {
  return WriteText(id, key, std::to_string(value));
}

bool TXDockletsData::WriteCardinal(uint32_t id, std::string_view key, uint32_t value) {
  return WriteText(id, key, std::to_string(value));
}

bool TXDockletsData::WriteFloat(uint32_t id, std::string_view key, double value,
                                std::string_view separator) {
  return WriteText(id, key, FloatText(value, separator));
}

bool TXDockletsData::WriteBool(uint32_t id, std::string_view key, bool value) {
  return WriteText(id, key, value ? "1" : "0");
}

bool TXDockletsData::WriteString(uint32_t id, std::string_view key, std::string_view value) {
  return WriteText(id, key, value);
}

int32_t TXDockletsData::ReadInteger(uint32_t id, std::string_view key, int32_t fallback) {
  // An empty text, as a read of a new key gives, is no number and leads to the fallback.
  return ParseDecimalInteger(ReadText(id, key)).value_or(fallback);
}

uint32_t TXDockletsData::ReadCardinal(uint32_t id, std::string_view key, uint32_t fallback) {
  const std::optional<int64_t> value = ParseInt64(ReadText(id, key));
  // Parsing in 64 bits covers the upper half of the unsigned range. The cast keeps the low 32
  // bits, so a stored "-1" reads as 4294967295.
  return value ? static_cast<uint32_t>(*value) : fallback;
}

double TXDockletsData::ReadFloat(uint32_t id, std::string_view key, double fallback,
                                 std::string_view separator) {
  return ParseFloat(ReadText(id, key), separator).value_or(fallback);
}

bool TXDockletsData::ReadBool(uint32_t id, std::string_view key, bool fallback) {
  const std::optional<int32_t> value = ParseDecimalInteger(ReadText(id, key));
  // Only the low byte decides: 256 reads as false, 257 and -1 as true.
  return value ? (static_cast<uint32_t>(*value) & 0xFF) != 0 : fallback;
}

std::string TXDockletsData::ReadString(uint32_t id, std::string_view key,
                                       std::string_view fallback) {
  std::string text = ReadText(id, key);
  // A stored empty string can't be told from a key never written; both give the fallback.
  return text.empty() ? std::string(fallback) : text;
}

void TXDockletsData::CopyInstance(uint32_t from, uint32_t to) {
  const std::lock_guard lock(mutex_);
  pugi::xml_node root = document_.document_element();
  const pugi::xml_node source = root.child(("ID" + std::to_string(from)).c_str());
  // Copying an instance onto itself must stop here, or the removal below would delete the source
  // before it is copied.
  if (!source || from == to)
    return;
  const std::string targetName = "ID" + std::to_string(to);
  // The target's old values go as a whole, not key by key. A leftover element of the same name
  // would also come first and hide the copy from lookups.
  root.remove_child(targetName.c_str());
  root.append_copy(source).set_name(targetName.c_str());
  ++changes_;
}

}  // namespace qv
