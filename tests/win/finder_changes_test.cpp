#include "win/watch/finder_changes.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "win/common/ui_queue.h"
#include "win/common/utf.h"
#include "tests/win/test_folder.h"

namespace qv::win {
namespace {

struct Report {
  std::string Folder;
  ChangeKindSet Changes = 0;
  bool OnUiThread = false;
};

void WriteFile(const std::string& path) {
  HANDLE file =
      ::CreateFileW(Widen(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  ::CloseHandle(file);
}

class FinderChangesTest : public ::testing::Test {
 protected:
  FinderChangesTest() {
    window_ = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                                nullptr);
    ui_.Attach(window_);
  }
  ~FinderChangesTest() override {
    watches_.RemoveAllWatches();
    ui_.Close();
    ::DestroyWindow(window_);
  }

  // Runs the UI queue, as the dock's message loop does, until `done` or
  // ten seconds have passed.
  template <typename Done>
  bool PumpUntil(Done done) {
    for (int i = 0; i < 1000 && !done(); ++i) {
      MSG message;
      while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == TUiQueue::WakeMessage())
          ui_.RunPending();
      }
      ::Sleep(10);
    }
    return done();
  }

  // Waits, without running it, until a watcher has queued a report.
  bool ReportQueued() {
    for (int i = 0; i < 1000; ++i) {
      MSG message;
      if (::PeekMessageW(&message, window_, TUiQueue::WakeMessage(), TUiQueue::WakeMessage(),
                         PM_NOREMOVE)) {
        return true;
      }
      ::Sleep(10);
    }
    return false;
  }

  // The folder without its trailing backslash, as dock items name folders.
  static std::string FolderOf(const test::TempFolder& temp) {
    const std::string path = temp.Utf8();
    return path.substr(0, path.size() - 1);
  }

  HWND window_ = nullptr;
  TUiQueue ui_;
  const DWORD uiThread_ = ::GetCurrentThreadId();
  std::vector<Report> reports_;
  std::function<void(const std::string&)> alsoOnReport_;
  TFinderChanges watches_{
      ui_, [this](const std::string& folder, ChangeKindSet changes) {
        reports_.push_back({folder, changes, ::GetCurrentThreadId() == uiThread_});
        if (alsoOnReport_)
          alsoOnReport_(folder);
      }};
};

TEST_F(FinderChangesTest, ANewFileReachesTheUiThreadAsAnAddition) {
  test::TempFolder temp(L"finder");
  const std::string folder = FolderOf(temp);
  ASSERT_TRUE(watches_.AddWatch(folder));
  WriteFile(folder + "\\new.txt");
  ASSERT_TRUE(PumpUntil([&] { return !reports_.empty(); }));
  EXPECT_EQ(reports_[0].Folder, folder);
  EXPECT_NE(reports_[0].Changes & kChangeAdded, 0u);
  EXPECT_TRUE(reports_[0].OnUiThread);

  ::DeleteFileW(Widen(folder + "\\new.txt").c_str());
  ASSERT_TRUE(PumpUntil([&] {
    for (const Report& report : reports_) {
      if (report.Changes & kChangeRemoved)
        return true;
    }
    return false;
  }));
}

TEST_F(FinderChangesTest, AFolderThatCantBeOpenedIsNotWatched) {
  EXPECT_FALSE(watches_.AddWatch("Z:\\no\\such\\folder"));
  EXPECT_FALSE(watches_.AddWatch(""));
  EXPECT_EQ(watches_.Count(), 0u);
}

TEST_F(FinderChangesTest, StoppingAnIdleWatchEndsItsThreadAtOnce) {
  test::TempFolder temp(L"finder-idle");
  ASSERT_TRUE(watches_.AddWatch(FolderOf(temp)));
  ASSERT_TRUE(watches_.AddWatch(FolderOf(temp)));
  // Both threads sit in their reads: the stop must cancel them.
  EXPECT_EQ(watches_.RemoveAllWatches(std::chrono::milliseconds(5000)),
            TChangeThread::Ending::Joined);
  EXPECT_EQ(watches_.Count(), 0u);
}

// The report is on its way to the UI thread when the watch goes: it must
// never arrive, and the thread still ends.
TEST_F(FinderChangesTest, AReportQueuedBeforeTheStopIsDropped) {
  test::TempFolder temp(L"finder-pending");
  const std::string folder = FolderOf(temp);
  ASSERT_TRUE(watches_.AddWatch(folder));
  WriteFile(folder + "\\pending.txt");
  ASSERT_TRUE(ReportQueued());
  // More changes after the queued report: the thread is busy reading again.
  WriteFile(folder + "\\more.txt");
  EXPECT_EQ(watches_.RemoveAllWatches(std::chrono::milliseconds(5000)),
            TChangeThread::Ending::Joined);
  WriteFile(folder + "\\after.txt");
  // Whatever was queued has run once the queue's wake-up was handled.
  MSG message;
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == TUiQueue::WakeMessage())
      ui_.RunPending();
  }
  EXPECT_TRUE(reports_.empty());
}

// The first watch of the folder goes, whatever the letter case; a second
// watch of the same folder goes on reporting.
TEST_F(FinderChangesTest, RemovingAWatchEndsOnlyTheFirstOfThatFolder) {
  test::TempFolder temp(L"finder-twice");
  const std::string folder = FolderOf(temp);
  std::string upper = folder;
  for (char& c : upper)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  ASSERT_TRUE(watches_.AddWatch(folder));
  ASSERT_TRUE(watches_.AddWatch(upper));
  watches_.RemoveWatch(upper);
  EXPECT_EQ(watches_.Count(), 1u);
  WriteFile(folder + "\\one.txt");
  ASSERT_TRUE(PumpUntil([&] { return !reports_.empty(); }));
  for (const Report& report : reports_)
    EXPECT_EQ(report.Folder, upper);
}

// The dock may drop the watch from its own reaction (the item goes).
TEST_F(FinderChangesTest, AReportMayEndItsOwnWatch) {
  test::TempFolder temp(L"finder-self");
  const std::string folder = FolderOf(temp);
  alsoOnReport_ = [this](const std::string& name) { watches_.RemoveWatch(name); };
  ASSERT_TRUE(watches_.AddWatch(folder));
  WriteFile(folder + "\\first.txt");
  ASSERT_TRUE(PumpUntil([&] { return watches_.Count() == 0; }));
  const size_t seen = reports_.size();
  EXPECT_EQ(seen, 1u);

  // The folder can be watched again.
  alsoOnReport_ = nullptr;
  ASSERT_TRUE(watches_.AddWatch(folder));
  WriteFile(folder + "\\second.txt");
  ASSERT_TRUE(PumpUntil([&] { return reports_.size() > seen; }));
  EXPECT_EQ(watches_.Count(), 1u);
}

}  // namespace
}  // namespace qv::win
