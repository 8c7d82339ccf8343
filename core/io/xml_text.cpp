/*
 * Collects pugixml's output in memory: save() hands its text to StringWriter in pieces, and each
 * is appended to one string.
 */
#include "core/io/xml_text.h"

#include <cstddef>

namespace qv::io {
namespace {

struct StringWriter : pugi::xml_writer {
  std::string text;
  void write(const void* data, std::size_t size) override {
    text.append(static_cast<const char*>(data), size);
  }
};

}  // namespace

std::string XmlText(const pugi::xml_document& document) {
  StringWriter writer;
  document.save(writer, "  ", pugi::format_indent, pugi::encoding_utf8);
  return writer.text;
}

}  // namespace qv::io
