/*
 * Exercises the file helpers of qv::io against the real Windows file system: whole-file reads,
 * atomic replacement, moving a file aside, deleting a tree and listing by suffix. The tests work
 * in a TempFolder of their own and build paths as UTF-8 strings by appending to folder.Utf8(),
 * which ends in a backslash. Where the helpers have no say, as with file attributes, a test widens
 * the path and calls Win32 directly. Results are then read back through the helpers, so a failing
 * write and a failing read can both turn a test red.
 */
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
  // The first write creates the file, the second replaces an existing one of 5 bytes with 200000,
  // so both ways through the function run.
  ASSERT_TRUE(WriteFileAtomically(path, std::string(200000, 'x')));
  ReadResult read = ReadWholeFile(path);
  EXPECT_EQ(read.status, ReadStatus::Ok);
  EXPECT_EQ(read.bytes, std::string(200000, 'x'));
  EXPECT_FALSE(FileExists(path + ".tmp")) << "the temporary file is gone";
}

TEST(FileStoreWin, AFailedWriteLeavesNothingBehindAndTellsWhy) {
  TempFolder folder(L"nofolder");
  // The folder "missing" is never created. That makes the system answer ERROR_PATH_NOT_FOUND, not
  // ERROR_FILE_NOT_FOUND, which would mean that just the last part is absent.
  std::string path = folder.Utf8() + "missing\\Settings.xml";
  const WriteResult written = WriteFileAtomically(path, "data");
  EXPECT_FALSE(written);
  EXPECT_EQ(written.SystemError, static_cast<uint32_t>(ERROR_PATH_NOT_FOUND));
  EXPECT_FALSE(FileExists(path));
  // The system's own sentence, not a bare number.
  const std::string reason = SystemErrorText(written.SystemError);
  EXPECT_FALSE(reason.empty());
  EXPECT_EQ(reason.find("Error "), std::string::npos) << reason;
  // System message texts normally end in a line break, which must be cut off before the sentence
  // is shown.
  EXPECT_NE(reason.back(), '\n');
}

// A missing file yields INVALID_FILE_ATTRIBUTES, which has all bits set, so a bit test alone does
// not prove that the file exists. The callers read the content too.
DWORD AttributesOf(const std::string& path) {
  return ::GetFileAttributesW(win::Widen(path).c_str());
}

// A file the user marked read-only is a refusal to be written: the save
// fails and the file stays as it is, still read-only.
TEST(FileStoreWin, AReadOnlyFileIsNeitherReplacedNorUnlocked) {
  TempFolder folder(L"readonly");
  std::string path = folder.Utf8() + "Settings.xml";
  ASSERT_TRUE(WriteWholeFile(path, "mine"));
  ASSERT_TRUE(::SetFileAttributesW(win::Widen(path).c_str(), FILE_ATTRIBUTE_READONLY));

  EXPECT_EQ(WriteFileAtomically(path, "new").SystemError,
            static_cast<uint32_t>(ERROR_ACCESS_DENIED));
  EXPECT_NE(AttributesOf(path) & FILE_ATTRIBUTE_READONLY, 0u);
  EXPECT_EQ(ReadWholeFile(path).bytes, "mine");
  EXPECT_FALSE(FileExists(path + ".tmp"));
  ::SetFileAttributesW(win::Widen(path).c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(FileStoreWin, AReplacedFileKeepsItsAttributes) {
  TempFolder folder(L"hidden");
  std::string path = folder.Utf8() + "DockItems.xml";
  ASSERT_TRUE(WriteWholeFile(path, "old"));
  ASSERT_TRUE(::SetFileAttributesW(win::Widen(path).c_str(), FILE_ATTRIBUTE_HIDDEN));

  // Renaming a new file over the old one would bring the new file's attributes along, so the
  // hidden bit has to be carried across the swap.
  EXPECT_TRUE(WriteFileAtomically(path, "new"));
  EXPECT_EQ(ReadWholeFile(path).bytes, "new");
  EXPECT_NE(AttributesOf(path) & FILE_ATTRIBUTE_HIDDEN, 0u);
}

TEST(FileStoreWin, MoveAsideNeverOverwrites) {
  TempFolder folder(L"aside");
  std::string path = folder.Utf8() + "Settings.xml";
  ASSERT_TRUE(WriteFileAtomically(path, "one"));
  EXPECT_EQ(MoveAside(path, ".bad"), path + ".bad");
  ASSERT_TRUE(WriteFileAtomically(path, "two"));
  // The name ending in .bad is taken by "one", so the second file gets the number 2 after the
  // suffix.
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

  // Break.png is read-only by now, which makes a plain DeleteFileW fail, and Poof.png lies two
  // folders further down. The parent folder Skins must survive.
  EXPECT_TRUE(DeleteDirectoryTree(tree));
  EXPECT_FALSE(DirectoryExists(tree));
  EXPECT_TRUE(DirectoryExists(folder.Utf8() + "Skins"));
  // Refused are an empty path, a relative one, a drive with and without its backslash, and a path
  // that names no drive.
  for (const char* refused : {"", "Skins\\Current", "C:\\", "C:", "\\Windows"}) {
    EXPECT_FALSE(DeleteDirectoryTree(refused)) << refused;
  }
}

TEST(FileStoreWin, ListFilesFindsUnicodeNames) {
  TempFolder folder(L"list");
  // The literal is split because a hex escape swallows all hex digits that follow: the "a" of
  // "ais" would become part of \xa7.
  ASSERT_TRUE(WriteWholeFile(folder.Utf8() + "fran\xc3\xa7"
                                             "ais.xml",
                             ""));
  ASSERT_TRUE(WriteWholeFile(folder.Utf8() + "english.XML", ""));
  ASSERT_TRUE(WriteWholeFile(folder.Utf8() + "notes.txt", ""));
  // The suffix matches in either letter case, and the expected vector fixes the order of the names
  // as well.
  EXPECT_EQ(ListFiles(folder.Utf8(), ".xml"), (std::vector<std::string>{"english.XML",
                                                                        "fran\xc3\xa7"
                                                                        "ais.xml"}));
}

}  // namespace
}  // namespace qv::io
