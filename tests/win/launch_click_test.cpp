/*
 * Drives ClickOn and CloseProgram against real processes: a helper program is copied to a
 * temporary folder, started, counted by its image path and ended again. RecordingHooks takes the
 * place of the rest of the dock, noting calls by name and answering questions about running
 * programs from a task list polled on demand. Windows, marker lines and process exits arrive late,
 * so the tests wait for them with PollUntil. A test that needs the helper calls UseFolder first,
 * because the paths and the item come from there.
 */
#include "win/launch/click.h"

#include <gtest/gtest.h>
#include <tlhelp32.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/dock/item_list.h"
#include "test_folder.h"
#include "win/common/unique_handle.h"
#include "win/common/utf.h"
#include "win/graphics/gdiplus_session.h"
#include "win/launch/program_commands.h"
#include "win/tasks/task_informer.h"

namespace qv::win {
namespace {

// An upper limit for a failing wait; a condition that comes true ends the wait at the next look.
constexpr ULONGLONG kDeadlineMs = 20000;

// The condition is tried before the clock is read, so it gets at least one try, and one more after
// the last sleep even if the deadline passed meanwhile.
template <typename Condition>
bool PollUntil(Condition done) {
  const ULONGLONG deadline = ::GetTickCount64() + kDeadlineMs;
  while (!done()) {
    if (::GetTickCount64() > deadline)
      return false;
    ::Sleep(50);
  }
  return true;
}

// A marker file that does not exist yet gives an empty list, so callers can poll this from before
// the helper has written anything.
std::vector<std::string> MarkerLines(const std::wstring& marker) {
  std::ifstream in{std::filesystem::path(marker)};
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// Counted here with the process's own image name, apart from the code under test.
std::vector<DWORD> ProcessesOf(const std::wstring& image) {
  std::vector<DWORD> found;
  UniqueHandle snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  PROCESSENTRY32W entry{};
  // Process32FirstW fails unless the structure's size is filled in beforehand.
  entry.dwSize = sizeof entry;
  for (BOOL more = ::Process32FirstW(snapshot.get(), &entry); more;
       more = ::Process32NextW(snapshot.get(), &entry)) {
    // Opening fails for a process that has ended since the snapshot or that this user may not
    // query; such an entry is passed over.
    UniqueHandle process(
        ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID));
    wchar_t path[MAX_PATH * 2];
    // Goes in as the buffer's size in characters and comes back as the length of the path, so it
    // has to be set anew for each process.
    DWORD size = MAX_PATH * 2;
    if (process && ::QueryFullProcessImageNameW(process.get(), 0, path, &size) &&
        _wcsicmp(path, image.c_str()) == 0)
      found.push_back(entry.th32ProcessID);
  }
  return found;
}

// TerminateProcess returns before the process is gone, hence the wait of up to 10 seconds for each
// one. The wait is what needs the SYNCHRONIZE right.
void EndAll(const std::wstring& image) {
  for (DWORD id : ProcessesOf(image)) {
    UniqueHandle process(::OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id));
    ::TerminateProcess(process.get(), 0);
    ::WaitForSingleObject(process.get(), 10000);
  }
}

// Does nothing, so the informer is polled only when a test asks and never in the middle of a
// check.
class NoPollTimer : public TaskPollTimer {
 public:
  void Start(UINT) override {}
  void Stop() override {}
};

// A task list that is polled whenever it is asked.
class PolledTasks {
 public:
  PolledTasks() { informer.SetEnabled(true); }
  // Polls on each call, so the answer includes a process started just before. The reference is to
  // the one informer, and a later call changes what it shows.
  const TTaskInformer& Now() {
    informer.Poll(PollKind::Compare);
    return informer;
  }

 private:
  // Declared before the informer, which is constructed with it.
  NoPollTimer timer;
  TTaskInformer informer{timer};
};

class RecordingHooks : public ClickHooks {
 public:
  void RestoreMinimizedWindow(TDock&) override { calls.push_back("restore"); }
  void ToggleStack(TDock&) override { calls.push_back("stack"); }
  BounceRequest ClickDocklet(TDock&) override {
    calls.push_back("docklet");
    // Set by the test beforehand, to play a docklet that asks for the bounce or one that does not.
    return dockletBounce;
  }
  void NoteLaunch(const std::string& cmd) override { calls.push_back("launch " + cmd); }
  // Leaves no entry in calls, so tests can compare that list exactly however often a click looks
  // for a running process.
  std::optional<DWORD> RunningProcessOf(const std::string& cmd) override {
    return tasks.Now().ProcessOf(cmd);
  }

  PolledTasks tasks;
  BounceRequest dockletBounce = BounceRequest::None;
  std::vector<std::string> calls;
};

// A private copy of the marker helper in a fresh folder, so that processes
// counted by path are this test's own. Processes left running are ended.
class LaunchClickTest : public ::testing::Test {
 protected:
  void UseFolder(const std::wstring& name) {
    // Replacing the folder lets the previous one go, so copies running from it must have been
    // ended by then.
    folder_ = std::make_unique<test::TempFolder>(name);
    image_ = folder_->Wide() + L"marker.exe";
    marker_ = folder_->Wide() + L"marker.log";
    const std::wstring helper = Widen(ProgramFolder() + "..\\..\\helpers\\marker.exe");
    ASSERT_TRUE(::CopyFileW(helper.c_str(), image_.c_str(), FALSE));
    item_ = items_.AppendItem(ItemKind::Normal);
    item_->Cmd = Narrow(image_);
    // The quotes keep a marker path with spaces together as one argument.
    item_->Arguments = "\"" + Narrow(marker_) + "\"";
  }

  void TearDown() override { EndHelpers(); }

  // Also lets the folder go: a running copy would keep it.
  void EndHelpers() {
    // Empty when UseFolder has not been called, as in the hooks test and before the first round of
    // the launch test.
    if (image_.empty())
      return;
    EndAll(image_);
    PollUntil([&] { return ProcessesOf(image_).empty(); });
  }

  // The helper running with a visible window; returns that window.
  HWND StartWithWindow() {
    ::DeleteFileW(marker_.c_str());
    // CreateProcessW may write to its command line, so it gets a buffer of its own and not a
    // constant string.
    std::wstring command = L"\"" + image_ + L"\" \"" + marker_ + L"\" --window";
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!::CreateProcessW(image_.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &si, &pi))
      return nullptr;
    ::CloseHandle(pi.hThread);
    ::CloseHandle(pi.hProcess);
    // The old marker file was deleted above, so a window line can only come from this run. If none
    // appears in time this stays 0 and the caller gets a null window.
    unsigned long long window = 0;
    PollUntil([&] {
      for (const std::string& line : MarkerLines(marker_))
        if (sscanf(line.c_str(), "window %llu", &window) == 1)
          return true;
      return false;
    });
    return reinterpret_cast<HWND>(window);
  }

  TGdiplusSession gdiplus_;
  std::unique_ptr<test::TempFolder> folder_;
  std::wstring image_;
  std::wstring marker_;
  TDockList items_;
  TDock* item_ = nullptr;
  RecordingHooks hooks_;
};

TEST_F(LaunchClickTest, AProgramItemStartsThroughTheShellAndBounces) {
  // The second name has accented and Japanese letters, so the path must survive the way to UTF-8
  // and back.
  const std::wstring folders[] = {L"launch", L"launch-\u00dcn\u00efc\u00f8d\u00e9-\u65e5\u672c"};
  for (const std::wstring& name : folders) {
    SCOPED_TRACE(Narrow(name));
    // Has to run before UseFolder, which overwrites image_, the path by which the old copies are
    // found.
    EndHelpers();
    // Frees the item that item_ points to; the pointer is good again once UseFolder has appended a
    // new one.
    items_.FreeAllItems();
    hooks_.calls.clear();
    UseFolder(name);

    ClickOutcome outcome = ClickOn(*item_, items_.LaunchList, {}, hooks_);

    EXPECT_EQ(outcome.Action, ClickAction::StartWithBounce);
    EXPECT_EQ(outcome.Result, LaunchResult::Started);
    EXPECT_EQ(outcome.Feedback, Bounce::Started);
    EXPECT_EQ(outcome.Redraw, ClickRedraw::Item);
    EXPECT_NE(items_.LaunchList.Find(*item_), nullptr);
    EXPECT_TRUE(item_->Launching);
    EXPECT_EQ(hooks_.calls, std::vector<std::string>{"launch " + item_->Cmd});
    // Started only tells that the launch was accepted. The marker proves that the helper ran and
    // received its argument.
    EXPECT_TRUE(PollUntil([&] { return !MarkerLines(marker_).empty(); }))
        << "the helper never wrote its marker";
  }
}

TEST_F(LaunchClickTest, ARunningProgramComesForwardOnlyWhenTheOptionAsks) {
  struct Case {
    ClickIconMode mode;
    LaunchResult result;
    Bounce feedback;
    size_t processes;
  };
  // One helper is already running in each case, so starting another makes 2 processes and bringing
  // the first forward leaves 1.
  const Case cases[] = {
      {ClickIconMode::AlwaysStart, LaunchResult::Started, Bounce::Started, 2},
      {ClickIconMode::ActivateRunning, LaunchResult::FoundRunning, Bounce::None, 1},
  };
  UseFolder(L"activate");
  item_->Arguments += " --window";
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // The first case leaves two copies behind and a launch record; both are cleared so that the
    // next case starts from one process and an empty list.
    EndAll(image_);
    items_.LaunchList.Clear();
    HWND window = StartWithWindow();
    ASSERT_NE(window, nullptr);
    // Another window takes the foreground first, so that the helper's window in front is the work
    // of the click.
    UniqueWindow other(::CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 0, 0, 50,
                                         50, nullptr, nullptr, nullptr, nullptr));
    ::SetForegroundWindow(other.get());

    ClickOutcome outcome = ClickOn(*item_, items_.LaunchList, {nullptr, c.mode}, hooks_);

    // The shell has made the new process by the time it returns.
    EXPECT_EQ(ProcessesOf(image_).size(), c.processes);
    EXPECT_EQ(outcome.Result, c.result);
    EXPECT_EQ(outcome.Feedback, c.feedback);
    EXPECT_EQ(items_.LaunchList.Count(), c.feedback == Bounce::Started ? 1u : 0u);
    if (c.result == LaunchResult::FoundRunning) {
      EXPECT_TRUE(PollUntil([&] { return ::GetForegroundWindow() == window; }));
    }
  }
}

TEST_F(LaunchClickTest, ItemsOfOtherPartsGoToTheirHooks) {
  struct Case {
    const char* name;
    void (*mark)(TDock&);
    BounceRequest dockletBounce;
    ClickAction action;
    // The stack and minimized cases also set dockletBounce to Bounce yet expect 0 records: only a
    // docklet's answer may start the bounce.
    size_t launchRecords;
    const char* call;
  };
  const Case cases[] = {
      {"stack", [](TDock& i) { i.IsStack = true; }, BounceRequest::Bounce, ClickAction::Stack, 0,
       "stack"},
      {"minimized", [](TDock& i) { i.MinMaxWindow = std::make_unique<MinimizedWindow>(); },
       BounceRequest::Bounce, ClickAction::RestoreWindow, 0, "restore"},
      {"docklet", [](TDock& i) { i.DockletIndex = 0; }, BounceRequest::None, ClickAction::Docklet,
       0, "docklet"},
      {"docklet asking for the bounce", [](TDock& i) { i.DockletIndex = 0; }, BounceRequest::Bounce,
       ClickAction::Docklet, 1, "docklet"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TDockList items;
    TDock& item = *items.AppendItem(ItemKind::Normal);
    c.mark(item);
    RecordingHooks hooks;
    hooks.dockletBounce = c.dockletBounce;

    ClickOutcome outcome = ClickOn(item, items.LaunchList, {}, hooks);

    EXPECT_EQ(outcome.Action, c.action);
    EXPECT_EQ(outcome.Result, LaunchResult::HandedOn);
    EXPECT_EQ(items.LaunchList.Count(), c.launchRecords);
    // Exactly one call, so a bounce asked for by a docklet is not noted as a launch.
    EXPECT_EQ(hooks.calls, std::vector<std::string>{c.call});
  }
}

TEST_F(LaunchClickTest, CloseProgramAsksTheRunningWindowToClose) {
  UseFolder(L"close");
  PolledTasks tasks;
  // Nothing has been started from the new folder yet. Now() polls again for the second call, which
  // is how it finds the helper.
  EXPECT_EQ(CloseProgram(*item_, tasks.Now()), CloseResult::NotRunning);
  ASSERT_NE(StartWithWindow(), nullptr);

  EXPECT_EQ(CloseProgram(*item_, tasks.Now()), CloseResult::Asked);
  // Asked means only that the request was sent. The helper must end by itself, before TearDown
  // would terminate it.
  EXPECT_TRUE(PollUntil([&] { return ProcessesOf(image_).empty(); })) << "the helper did not close";
}

}  // namespace
}  // namespace qv::win
