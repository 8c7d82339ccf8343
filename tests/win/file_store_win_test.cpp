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
