/*
 * Checks how a path is sorted into a file class. The extension is cut from the last component and
 * looked up in semicolon-separated lists, which come from the settings or from built-in defaults.
 * A folder is settled by its flag, before its name matters.
 */
#include "core/dock/file_class.h"

#include <gtest/gtest.h>

#include <string>

#include "core/config/settings_store.h"

namespace qv {
namespace {

ExtensionLists Defaults() {
  // All four values are strings, so a swapped pair would still compile and put files in the wrong
  // class.
  return ExtensionLists{std::string(kDefaultVideoList), std::string(kDefaultAudioList),
                        std::string(kDefaultPictureList), std::string(kDefaultTextList)};
}

TEST(FileClassTest, PathExtensionIsTheLastDotOfTheLastComponent) {
  // A dot in a folder name does not count, with either slash, and a final dot is an extension of
  // its own: ".".
  const struct {
    std::string_view path;
    std::string_view ext;
  } cases[] = {
      {"C:\\Photos\\Beach.JPG", ".JPG"},
      {"C:\\Backup\\site.tar.gz", ".gz"},
      {"C:\\My.Folder\\readme", ""},
      {"C:\\My.Folder/notes", ""},
      {"D:x.avi", ".avi"},
      {"ends.with.dot.", "."},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PathExtension(c.path), c.ext) << c.path;
}

TEST(FileClassTest, InExtListComparesWholePiecesIgnoringCase) {
  // Whole pieces are compared, so ".jp" does not match inside ".jpg". The list ";;" consists of
  // empty pieces, and these must not match a file without an extension.
  const struct {
    std::string_view ext;
    std::string_view list;
    bool expected;
  } cases[] = {
      {".JPG", ".bmp;.jpg;", true},
      {".jpg", ".bmp;.JPG", true},
      {".jp", ".bmp;.jpg;", false},
      {".jpgx", ".jpg;", false},
      {"", ".avi;", false},
      {"", ";;", false},
      {"", "", false},
      {".txt", "", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(InExtList(c.ext, c.list), c.expected) << c.ext << " in " << c.list;
}

TEST(FileClassTest, ClassifiesByTheFirstListThatHoldsTheExtension) {
  ExtensionLists lists = Defaults();
  // A list that claims an extension twice: Video is asked first.
  lists.picture += ".mp4;";
  const struct {
    std::string_view path;
    bool isFolder;
    FileClass expected;
  } cases[] = {
      {"C:\\Photos\\Beach.JPG", false, FileClass::Picture},
      {"C:\\Films\\clip.mp4", false, FileClass::Video},
      {"song.Mp3", false, FileClass::Audio},
      {"notes.txt", false, FileClass::Text},
      {"C:\\Backup\\site.tar.gz", false, FileClass::Other},
      {"C:\\Apps\\Makefile", false, FileClass::Other},
      {"C:\\Films\\x.avi", true, FileClass::Folder},
      {"C:\\", true, FileClass::Folder},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ClassifyPath(c.path, c.isFolder, lists), c.expected) << c.path;
}

TEST(FileClassTest, OptionListsReplaceTheDefaultsAndEmptyOnesFallBack) {
  TSettings settings;
  settings.WriteString("Picture", ".raw;");
  // An empty list is treated like a missing one; Video, which is not written at all, gets its
  // default too.
  settings.WriteString("Text", "");
  const ExtensionLists lists = ReadExtensionLists(settings);
  EXPECT_EQ(lists.picture, ".raw;");
  EXPECT_EQ(lists.text, kDefaultTextList);
  EXPECT_EQ(lists.video, kDefaultVideoList);
  EXPECT_EQ(ClassifyPath("shot.RAW", false, lists), FileClass::Picture);
  // The option replaces the default list and does not extend it, so .jpg no longer counts as a
  // picture.
  EXPECT_EQ(ClassifyPath("shot.jpg", false, lists), FileClass::Other);
}

}  // namespace
}  // namespace qv
