#include "core/io/file_store.h"

#include <gtest/gtest.h>

#include "test_folder.h"

namespace qv::io {
namespace {

using win::test::TempFolder;

TEST(FileStoreWin, ReplacesAtomicallyUnderAUnicodePath) {
  TempFolder folder(L"Dock \u00e9t\u00e9 \u2713");
  std::string path = folder.Utf8() + "Settings.xml";
  EXPECT_EQ(ReadWholeFile(path).status, ReadStatus::Missing);

  ASSERT_TRUE(WriteFileAtomically(path, "first"));
  ASSERT_TRUE(WriteFileAtomically(path, std::string(200000, 'x')));
  ReadResult read = ReadWholeFile(path);
  EXPECT_EQ(read.status, ReadStatus::Ok);
  EXPECT_EQ(read.bytes, std::string(200000, 'x'));
  EXPECT_FALSE(FileExists(path + ".tmp")) << "the temporary file is gone";
}

TEST(FileStoreWin, AFailedWriteLeavesNothingBehind) {
  TempFolder folder(L"nofolder");
  std::string path = folder.Utf8() + "missing\\Settings.xml";
  EXPECT_FALSE(WriteFileAtomically(path, "data"));
  EXPECT_FALSE(FileExists(path));
}

TEST(FileStoreWin, MoveAsideNeverOverwrites) {
  TempFolder folder(L"aside");
  std::string path = folder.Utf8() + "Settings.xml";
  ASSERT_TRUE(WriteFileAtomically(path, "one"));
  EXPECT_EQ(MoveAside(path, ".bad"), path + ".bad");
  ASSERT_TRUE(WriteFileAtomically(path, "two"));
  EXPECT_EQ(MoveAside(path, ".bad"), path + ".bad2");
  EXPECT_EQ(ReadWholeFile(path + ".bad").bytes, "one");
  EXPECT_EQ(ReadWholeFile(path + ".bad2").bytes, "two");
  EXPECT_FALSE(FileExists(path));
  EXPECT_TRUE(DirectoryExists(folder.Utf8()));
}

}  // namespace
}  // namespace qv::io

namespace qv::io {
namespace {

TEST(FileStoreWin, DeleteDirectoryTreeRemovesEverythingBelowAndRefusesRoots) {
  TempFolder folder(L"tree");
  std::string tree = folder.Utf8() + "Skins\\Current\\";
  ASSERT_TRUE(CreateDirectories(tree + "sub\\deeper"));
  ASSERT_TRUE(WriteWholeFile(tree + "Break.png", "x"));
  ASSERT_TRUE(WriteWholeFile(tree + "sub\\deeper\\Poof.png", "y"));
  ::SetFileAttributesW(win::Widen(tree + "Break.png").c_str(), FILE_ATTRIBUTE_READONLY);

  EXPECT_TRUE(DeleteDirectoryTree(tree));
  EXPECT_FALSE(DirectoryExists(tree));
  EXPECT_TRUE(DirectoryExists(folder.Utf8() + "Skins"));
  for (const char* refused : {"", "Skins\\Current", "C:\\", "C:", "\\Windows"}) {
    EXPECT_FALSE(DeleteDirectoryTree(refused)) << refused;
  }
}

TEST(FileStoreWin, ListFilesFindsUnicodeNames) {
  TempFolder folder(L"list");
  ASSERT_TRUE(WriteWholeFile(folder.Utf8() + "fran\xc3\xa7" "ais.xml", ""));
  ASSERT_TRUE(WriteWholeFile(folder.Utf8() + "english.XML", ""));
  ASSERT_TRUE(WriteWholeFile(folder.Utf8() + "notes.txt", ""));
  EXPECT_EQ(ListFiles(folder.Utf8(), ".xml"),
            (std::vector<std::string>{"english.XML", "fran\xc3\xa7" "ais.xml"}));
}

}  // namespace
}  // namespace qv::io
