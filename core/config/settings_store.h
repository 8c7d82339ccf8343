#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <string_view>

#include "core/io/file_store.h"

namespace qv {

// What Load found on disk.
enum class SettingsLoadResult {
  Loaded,      // the file was read and parsed
  Missing,     // no file yet: the document starts empty and defaults apply
  MovedAside,  // the file was not a settings document; it now lies beside it
               // under "<name>.bad" and the document starts empty
  Unreadable,  // the file could not be read or moved out of the way; the
               // document starts empty and Save refuses to replace the file
};

// The options file: one XML document whose element `settings` holds one
// child element per option, named by the option key, with the value as text.
// Every write changes only the document in memory until Save.
class TSettings {
 public:
  // Starts as an empty settings document, ready for reads and writes.
  TSettings();

  std::string FileName;  // UTF-8 path of the options file
  pugi::xml_document Document;

  SettingsLoadResult Load();
  // Writes the document atomically. Fails with the system's reason when the
  // write fails, and without one (nothing written) when the last Load could
  // not read the file, which must then stay as it is.
  io::WriteResult Save();

  // Replaces the document with `text`. False (and an empty document) unless
  // `text` is well-formed XML with the single document element `settings`.
  bool LoadFromText(std::string_view text);
  // The document as the file holds it: declaration, `settings`, indented.
  std::string ToText() const;

  // Finds or creates the element `key` below the top-level element `section`
  // and sets its text to the decimal integer, to "1"/"0", or to `value`.
  void SetValue(std::string_view section, std::string_view key, int32_t value);
  void SetValue(std::string_view section, std::string_view key, bool value);
  void SetValue(std::string_view section, std::string_view key, std::string_view value);
  // Without this a string literal would pick the bool overload.
  void SetValue(std::string_view section, std::string_view key, const char* value);

  // Reads below `settings`. A missing key gets an empty element, so the next
  // Save lists every option that was asked for.
  bool ReadBool(std::string_view key, bool fallback);
  int32_t ReadInteger(std::string_view key, int32_t fallback);
  std::string ReadString(std::string_view key, std::string_view fallback);

  void WriteBool(std::string_view key, bool value);
  void WriteInteger(std::string_view key, int32_t value);
  void WriteString(std::string_view key, std::string_view value);

 private:
  void Reset();
  pugi::xml_node Element(std::string_view section, std::string_view key);
  std::string_view Text(std::string_view key);

  bool keep_file_ = false;
};

}  // namespace qv
