/*
 * Finds the language files of a folder, loads one and looks up its texts. Each load parses into a
 * separate document and calls Take only on success, so a failed load leaves the current language
 * in place. The list keeps paths, not parsed files, so loading or peeking at an entry reads the
 * file again.
 */
#include "core/config/languages.h"

#include <cstddef>
#include <utility>

#include "core/io/file_store.h"

namespace qv {
namespace {

constexpr char kRoot[] = "language";

#ifdef _WIN32
constexpr char kSeparator = '\\';
#else
constexpr char kSeparator = '/';
#endif

bool EndsWithSeparator(const std::string& folder) {
  // Both separators count on every platform, so a folder written with either gets no second one.
  return !folder.empty() && (folder.back() == '/' || folder.back() == '\\');
}

// Usable: well-formed, not empty, with a top-level node `language`.
bool ParseLanguage(std::string_view text, pugi::xml_document& document) {
  // Callers reuse one document for several files; the reset clears the previous one.
  document.reset();
  if (!document.load_buffer(text.data(), text.size()) || !document.first_child() ||
      !document.child(kRoot)) {
    document.reset();
    return false;
  }
  return true;
}

bool ParseLanguageFile(const std::string& path, pugi::xml_document& document) {
  io::ReadResult file = io::ReadWholeFile(path);
  return file.status == io::ReadStatus::Ok && ParseLanguage(file.bytes, document);
}

std::string LanguageText(const pugi::xml_document& document, TextId id) {
  std::string_view key = TextKey(id);
  if (key.empty())
    return {};
  // A missing element gives a null node, whose text is empty, so absent keys need no check.
  return document.child(kRoot).child(std::string(key).c_str()).text().get();
}

}  // namespace

void TLanguages::Scan(const std::string& folder) {
  // Document and Name stay as they were, so GetText still answers from the earlier language until
  // another load succeeds.
  CurrentIndex = -1;
  Files.clear();
  if (folder.empty())
    return;
  std::string prefix = folder;
  if (!EndsWithSeparator(prefix))
    prefix += kSeparator;
  pugi::xml_document probe;
  for (const std::string& name : io::ListFiles(prefix, ".xml")) {
    if (ParseLanguageFile(prefix + name, probe))
      Files.push_back(prefix + name);
  }
}

int TLanguages::Count() const {
  return static_cast<int>(Files.size());
}

bool TLanguages::LoadByIndex(int index) {
  if (index < 0 || index >= Count())
    return false;
  pugi::xml_document document;
  if (!ParseLanguageFile(Files[static_cast<std::size_t>(index)], document))
    return false;
  Take(index, document);
  return true;
}

bool TLanguages::LoadByName(std::string_view name) {
  int found = -1;
  pugi::xml_document match;
  pugi::xml_document probe;
  for (int index = 0; index < Count(); ++index) {
    if (ParseLanguageFile(Files[static_cast<std::size_t>(index)], probe) &&
        LanguageText(probe, TextId::LanguageName) == name) {
      found = index;
      // The swap keeps the parsed match while the probe goes on to the next file. The loop does
      // not stop here, so a later match replaces an earlier one.
      std::swap(match, probe);
    }
  }
  if (found < 0)
    return false;
  Take(found, match);
  return true;
}

bool TLanguages::LoadFromText(std::string_view text) {
  pugi::xml_document document;
  if (!ParseLanguage(text, document))
    return false;
  // The index -1 marks a language that has no entry in Files.
  Take(-1, document);
  return true;
}

std::string TLanguages::GetText(TextId id) const {
  return LanguageText(Document, id);
}

std::string TLanguages::ReadTextFromFile(int index, TextId id) const {
  if (index < 0 || index >= Count())
    return {};
  pugi::xml_document document;
  if (!ParseLanguageFile(Files[static_cast<std::size_t>(index)], document))
    return {};
  return LanguageText(document, id);
}

void TLanguages::Take(int index, pugi::xml_document& document) {
  Document = std::move(document);
  CurrentIndex = index;
  // Name is read from the member, so the document must be moved in first.
  Name = LanguageText(Document, TextId::LanguageName);
}

LanguageChoice ChooseStartupLanguage(TLanguages& languages, const std::string& folder,
                                     const std::string& wanted) {
  languages.Scan(folder);
  languages.LoadByName(wanted);
  // Scan left the index at -1, so a negative value here means the wanted name was not loaded. Only
  // the first entry is then tried.
  if (languages.CurrentIndex < 0)
    languages.LoadByIndex(0);
  if (languages.Count() == 0 || languages.CurrentIndex < 0)
    return LanguageChoice::NoneFound;
  return LanguageChoice::Chosen;
}

std::string TextOr(const TLanguages& languages, TextId id, std::string_view fallback) {
  std::string text = languages.GetText(id);
  // An element that exists but is empty takes the fallback too.
  return text.empty() ? std::string(fallback) : text;
}

}  // namespace qv
