/*
 * Checks folder listing and file times with names that no single ANSI code page can hold. Files
 * are made through the wide Win32 calls and looked up through the UTF-8 interface, so a lossy
 * conversion on either side would show as a missing entry.
 */
#include "win/stacks/folder_listing.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <string>

#include "test_folder.h"
#include "win/common/unique_handle.h"
#include "win/common/utf.h"

namespace qv::win {
namespace {

// Outside every ANSI code page at once: Greek, Japanese and an emoji.
const std::wstring kWideName = L"\u03a9mega \u65e5\u672c \U0001F600.txt";

using FileHandle = Unique<HANDLE, detail::CloseKernelHandle, detail::InvalidHandleValue>;

// Sets the last-write time if one is given; the null arguments leave creation and access time
// alone. The ASSERT ends just this helper, not the calling test.
void WriteFile(const std::wstring& path, DWORD attributes, const FILETIME* changed = nullptr) {
  FileHandle file(
      ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, attributes, nullptr));
  ASSERT_TRUE(file);
  if (changed != nullptr)
    ::SetFileTime(file.get(), nullptr, nullptr, changed);
}

TEST(FolderListing, GivesWholeWideNamesWithTheirAttributes) {
  const test::TempFolder folder(L"listing");
  WriteFile(folder.Wide() + kWideName, FILE_ATTRIBUTE_NORMAL);
  WriteFile(folder.Wide() + L"secret", FILE_ATTRIBUTE_HIDDEN);
  ::CreateDirectoryW((folder.Wide() + L"sub").c_str(), nullptr);

  // Keyed by name because the order in which the folder gives its entries does not matter here.
  std::map<std::string, ListedFile> seen;
  const ListOutcome outcome = ListFolderFiles(folder.Utf8(), [&](const ListedFile& file) {
    seen[file.Name] = file;
    return ListStep::Continue;
  });
  EXPECT_EQ(outcome, ListOutcome::Listed);
  ASSERT_TRUE(seen.contains(Narrow(kWideName)));
  EXPECT_FALSE(seen[Narrow(kWideName)].Hidden);
  EXPECT_FALSE(seen[Narrow(kWideName)].IsFolder);
  ASSERT_TRUE(seen.contains("secret"));
  EXPECT_TRUE(seen["secret"].Hidden);
  ASSERT_TRUE(seen.contains("sub"));
  EXPECT_TRUE(seen["sub"].IsFolder);

  // A folder that does not exist is told apart from one that is merely empty.
  EXPECT_EQ(ListFolderFiles(folder.Utf8() + "gone\\",
                            [](const ListedFile&) { return ListStep::Continue; }),
            ListOutcome::Missing);
}

TEST(FolderListing, TimesOfAWideNameAreItsOwnToTheMillisecond) {
  const test::TempFolder folder(L"times");
  // 2001-01-01 00:00:00.123 UTC plus 4567 ticks below the millisecond.
  const uint64_t ticks = 126227808001234567ULL;
  // FILETIME holds the 64-bit count as two halves, low one first; the first cast cuts off the
  // upper 32 bits.
  const FILETIME changed{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
  WriteFile(folder.Wide() + kWideName, FILE_ATTRIBUTE_NORMAL, &changed);

  const std::optional<FileTimes> times = FileTimesOf(folder.Utf8() + Narrow(kWideName));
  ASSERT_TRUE(times);
  // A tick is 100 ns, so 10000 make a millisecond: 126227808001234567 becomes 12622780800123, and
  // the remaining 4567 ticks are dropped, not rounded.
  EXPECT_EQ(times->Changed, ticks / 10000);
  EXPECT_FALSE(FileTimesOf(folder.Utf8() + "gone.txt"));
}

}  // namespace
}  // namespace qv::win
