/*
 * Checks that a folder watch calls back on changes from another thread, stops for good, and
 * refuses to start with nothing to watch. The callbacks count in atomics, which the test thread
 * polls with a time limit.
 */
#include "win/trash/folder_change_watch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "tests/win/test_folder.h"

namespace qv::win {
namespace {

// Waits for at least the given count, since one file operation may raise several notifications.
// Gives up after ten seconds, so a silent watch fails the test instead of hanging it.
bool WaitUntil(const std::atomic<int>& calls, int atLeast) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (calls < atLeast) {
    if (std::chrono::steady_clock::now() > deadline)
      return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

void WriteFile(const std::wstring& path) {
  HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  ::CloseHandle(file);
}

TEST(FolderChangeWatchTest, ReportsChangesInAWatchedFolderUntilStopped) {
  test::TempFolder bin(L"watch");
  const std::wstring inner = bin.Wide().substr(0, bin.Wide().size() - 1);
  std::atomic<int> calls = 0;
  TFolderChangeWatch watch;
  // One folder that can't be opened does not spoil the start as long as another one can be
  // watched.
  ASSERT_TRUE(watch.Start({L"Z:\\no\\such\\folder", inner}, [&] { ++calls; }));

  WriteFile(inner + L"\\$R0001.txt");
  ASSERT_TRUE(WaitUntil(calls, 1));
  ::DeleteFileW((inner + L"\\$R0001.txt").c_str());
  ASSERT_TRUE(WaitUntil(calls, 2));
  EXPECT_FALSE(watch.Lost());

  watch.Stop();
  EXPECT_FALSE(watch.Running());
  // Taken after Stop, so late calls made before it returned are still counted in.
  const int afterStop = calls;
  WriteFile(inner + L"\\$R0002.txt");
  // Nothing may call back once Stop returned; give a stray report time to
  // show up by waiting for a second watch on the same folder to see it.
  std::atomic<int> witness = 0;
  TFolderChangeWatch second;
  ASSERT_TRUE(second.Start({inner}, [&] { ++witness; }));
  WriteFile(inner + L"\\$R0003.txt");
  ASSERT_TRUE(WaitUntil(witness, 1));
  EXPECT_EQ(calls, afterStop);
}

TEST(FolderChangeWatchTest, RefusesWhenNoFolderCanBeWatched) {
  TFolderChangeWatch watch;
  EXPECT_FALSE(watch.Start({}, [] {}));
  EXPECT_FALSE(watch.Start({L"Z:\\no\\such\\folder"}, [] {}));
  EXPECT_FALSE(watch.Running());
}

}  // namespace
}  // namespace qv::win
