#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// The child element `name` of `parent`, appended when there is none.
pugi::xml_node FindOrAddChild(pugi::xml_node parent, const char* name);

// One item document in memory: the element `items` holds one element per
// dock item, and each of those one element per key with the value as text.
// Reads and writes address the keys below `Current`.
class TDockData {
 public:
  // An empty item document with its declaration; Current is `items`.
  TDockData();
  TDockData(const TDockData&) = delete;
  TDockData& operator=(const TDockData&) = delete;

  // Replaces the document with `text`. False, leaving an empty document,
  // unless `text` is well-formed XML whose one top element is `items`.
  bool LoadFromText(std::string_view text);
  // Declaration, `items`, indented: the file's bytes.
  std::string ToText() const;

  pugi::xml_node Items() const { return items_; }
  pugi::xml_node Current;

  // A missing, empty or non-decimal value gives the fallback. A Boolean is
  // the low byte of the integer, zero meaning false.
  bool ReadBool(const char* key, bool fallback) const;
  int32_t ReadInteger(const char* key, int32_t fallback) const;
  std::string ReadString(const char* key) const;

  // Each sets the text of the key's element, adding the element when absent.
  void WriteBool(const char* key, bool value);
  void WriteInteger(const char* key, int32_t value);
  void WriteString(const char* key, const std::string& value);

 private:
  void Reset();

  pugi::xml_document document_;
  pugi::xml_node items_;
};

}  // namespace qv
