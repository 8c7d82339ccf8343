#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

#include "core/io/file_store.h"

namespace qv {

// What Load found on disk.
enum class DockletsDataLoad {
  Loaded,      // the file was read and parsed
  Missing,     // no file yet: the store starts empty
  MovedAside,  // the file did not parse; it now lies beside it as "<name>.bad"
  Unreadable,  // the file could not be read or moved aside; the store starts
               // empty and Save never replaces the file
};

// The values docklet instances keep from one run to the next, in
// DockletsData.xml: below the root "dockeltsdata", one element "ID<n>" per
// instance ID and in it one element per key, the value as its text.
//
// Keys are the plug-ins' own; one that is no XML name (or, in a file kept
// as Windows-1251, has a character outside it) could not be written back as
// a file that parses, so it is refused: Write gives false, Read the zero
// value, and nothing is created. A Read of a valid key that was never
// written creates its empty element, as it always has.
//
// Plug-ins may call from threads of their own; every call takes the
// store's lock.
class TXDockletsData {
 public:
  TXDockletsData();

  std::string FileName;  // UTF-8 path

  DockletsDataLoad Load();
  // Atomic. Nothing is written (and no error given) when the last Load
  // could not read the file.
  io::WriteResult Save();

  // Replaces the document. False (and an empty store) unless `bytes` parse
  // as a document whose one element is "dockeltsdata".
  bool LoadFromText(std::string_view bytes);
  // The bytes the file gets: UTF-8 or Windows-1251, as its declaration says.
  std::string ToText() const;
  // Counts every change; a save that saw the same number missed nothing.
  uint64_t Changes() const;

  // Floats use the system's decimal separator, given by the caller.
  bool WriteInteger(uint32_t id, std::string_view key, int32_t value);
  bool WriteCardinal(uint32_t id, std::string_view key, uint32_t value);
  bool WriteFloat(uint32_t id, std::string_view key, double value, std::string_view separator);
  bool WriteBool(uint32_t id, std::string_view key, bool value);
  // UTF-8; the 8-bit and the wide strings of the plug-ins both end up here.
  bool WriteString(uint32_t id, std::string_view key, std::string_view value);

  int32_t ReadInteger(uint32_t id, std::string_view key, int32_t fallback);
  uint32_t ReadCardinal(uint32_t id, std::string_view key, uint32_t fallback);
  double ReadFloat(uint32_t id, std::string_view key, double fallback, std::string_view separator);
  bool ReadBool(uint32_t id, std::string_view key, bool fallback);
  // An empty text gives the fallback.
  std::string ReadString(uint32_t id, std::string_view key, std::string_view fallback);

  // Gives instance `to` copies of the values kept under `from`.
  void CopyInstance(uint32_t from, uint32_t to);

 private:
  void Reset();
  bool Parse(std::string_view bytes);
  bool ValidKey(std::string_view key) const;
  // The key's element, made with its instance's when missing; empty for a
  // key that can't be stored.
  pugi::xml_node ValueNode(uint32_t id, std::string_view key);
  bool WriteText(uint32_t id, std::string_view key, std::string_view text);
  std::string ReadText(uint32_t id, std::string_view key);

  mutable std::mutex mutex_;
  pugi::xml_document document_;
  bool windows1251_ = true;
  bool keepFile_ = false;
  uint64_t changes_ = 0;
};

}  // namespace qv
