#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "core/config/text_keys.h"

namespace qv {

// The language files of one folder and the one that is loaded. A language
// file is an XML document whose element `language` holds one child element
// per text, named by its key (TextKeys); `languagename` is its identity and
// `description` the name shown to the user. Files may leave keys out.
class TLanguages {
 public:
  std::vector<std::string> Files;  // UTF-8 paths of the usable files, in scan order
  pugi::xml_document Document;     // the loaded language
  int CurrentIndex = -1;           // index in Files of the loaded file; -1 none
  std::string Name;                // `languagename` of the loaded file

  // Lists the usable "*.xml" files of `folder` in io::ListFiles order and
  // forgets which one was loaded. An empty folder name lists nothing.
  void Scan(const std::string& folder);
  int Count() const;

  // Loads Files[index]. False, with nothing changed, when the index is out
  // of range or the file is gone or no longer a language file.
  bool LoadByIndex(int index);
  // Loads the file whose `languagename` equals `name` exactly (case counts);
  // when several do, the last one listed. False, with nothing changed, when
  // none does.
  bool LoadByName(std::string_view name);
  // Loads a language held in memory, for checks without files; it stands
  // for no entry of Files. False, with nothing changed, unless `text` is a
  // usable language document.
  bool LoadFromText(std::string_view text);

  // The text of `id` in the loaded language; empty when the file lacks it.
  std::string GetText(TextId id) const;
  // The text of `id` in Files[index], without loading that file; empty on
  // any error. Lets a list of languages show their names.
  std::string ReadTextFromFile(int index, TextId id) const;

 private:
  void Take(int index, pugi::xml_document& document);
};

// The language's text of `id`, or `fallback` where the language has none, for
// the texts that must never show blank: titles, questions, menu entries.
std::string TextOr(const TLanguages& languages, TextId id, std::string_view fallback);

enum class LanguageChoice { Chosen, NoneFound };

// The start-up choice: scan `folder`, load the language named `wanted`, or
// else the first one listed. NoneFound when no language could be loaded,
// which leaves the program without any texts.
LanguageChoice ChooseStartupLanguage(TLanguages& languages, const std::string& folder,
                                     const std::string& wanted);

}  // namespace qv
