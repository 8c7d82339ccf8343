#pragma once

#include <pugixml.hpp>

#include <string>

namespace qv::io {

// The text a document is saved as: UTF-8, indented by two blanks, the form
// both the options file and the item file have always had.
std::string XmlText(const pugi::xml_document& document);

}  // namespace qv::io
